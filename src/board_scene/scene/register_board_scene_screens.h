#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
class SceneManager;
}  // namespace engine

// Every scene, pop-up and template of the board scene: the board scene with its cell, item, task-row and toast
// templates, and the inventory, item info and missing-item pop-ups.
void registerBoardSceneScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates);

}  // namespace bw
