/*
 * Passes the scene name to the editor in a development build, and otherwise logs an error and
 * answers false.
 */
#include "scene_option.h"

#include "platform/engine/log.h"
#if BW_DEV_BUILD
#include "tools/editor/tasks_editor_scene.h"
#endif

namespace bw::app {

bool openSceneOption(const std::string& name) {
#if BW_DEV_BUILD
    return openEditorScene(name);
#else
    engine::Log::error("[Bellwick] --scene " + name + " needs a development build");
    return false;
#endif
}

}  // namespace bw::app
