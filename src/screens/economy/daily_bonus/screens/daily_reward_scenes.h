#pragma once

namespace bw {

namespace engine {
class SceneManager;
}

// The pop-up scenes of the wheel, the five-video ladder, the decor daily bonus and the achievements.
void registerDailyRewardScenes(engine::SceneManager& scenes);

}  // namespace bw
