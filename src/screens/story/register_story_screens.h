#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
class SceneManager;
}  // namespace engine

// Every pop-up of the story's screens: the decor choice with its cell template.
void registerStoryScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates);

}  // namespace bw
