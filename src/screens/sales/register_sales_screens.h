#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
class SceneManager;
}  // namespace engine

// Every pop-up and template of the timed offers' screens: the starter pack, contextual, decor and energy offers'
// pop-ups and the offers' town icons.
void registerSalesScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates);

}  // namespace bw
