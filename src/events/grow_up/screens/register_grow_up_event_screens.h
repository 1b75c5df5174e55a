/*
 * Declares the one call that registers the grow-up event's pop-up scene.
 */
#pragma once

namespace bw {

namespace engine {
class SceneManager;
}

void registerGrowUpEventScreens(engine::SceneManager& scenes);

}  // namespace bw
