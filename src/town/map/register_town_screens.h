#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
class SceneManager;
}  // namespace engine

// Every scene, pop-up and template of the town: the town and friend-visit scenes, the task pop-up, the map's
// configuration and the map's world widgets.
void registerTownScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates);

}  // namespace bw
