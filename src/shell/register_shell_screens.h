#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
class SceneManager;
}  // namespace engine

// Every scene, pop-up and template of the shell: the loading scenes, the message pop-ups' designs and the global
// icon storage.
void registerShellScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates);

}  // namespace bw
