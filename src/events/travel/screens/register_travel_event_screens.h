#pragma once

namespace bw {

namespace engine {
class SceneManager;
}

// Every pop-up of the travel event: its Paris offer's pop-up.
void registerTravelEventScreens(engine::SceneManager& scenes);

}  // namespace bw
