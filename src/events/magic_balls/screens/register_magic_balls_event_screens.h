#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
class SceneManager;
}  // namespace engine

// The league's pop-ups and its row template.
void registerMagicBallsEventScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates);

}  // namespace bw
