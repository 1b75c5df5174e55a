#pragma once

namespace bw {

namespace engine {
class SceneManager;
class ObjectTemplates;
}  // namespace engine

// Every pop-up and template of the travel event: its welcome pop-up, its town button and its Paris offer's pop-up.
void registerTravelEventScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates);

}  // namespace bw
