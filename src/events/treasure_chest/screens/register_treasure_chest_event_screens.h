/*
 * Declares the function that registers the treasure chest's screens with the scene manager.
 */
#pragma once

namespace bw {

namespace engine {
class SceneManager;
}

void registerTreasureChestEventScreens(engine::SceneManager& scenes);

}  // namespace bw
