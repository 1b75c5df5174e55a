#pragma once

namespace bw {

namespace engine {
class SceneManager;
}

// Every pop-up of the store's screens: the game store.
void registerStoreScreens(engine::SceneManager& scenes);

}  // namespace bw
