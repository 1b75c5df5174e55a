#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
class SceneManager;
}  // namespace engine

// Every pop-up and template of the piggy-bank event: its two pop-ups, the prize preview, the town sticker and
// the crystal pieces that fly to its board button.
void registerPiggyEventScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates);

}  // namespace bw
