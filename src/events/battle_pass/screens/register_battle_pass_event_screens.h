#pragma once

namespace bw {

namespace engine {
class SceneManager;
}

// The battle pass's windows.
void registerBattlePassEventScreens(engine::SceneManager& scenes);

}  // namespace bw
