/*
 * Finds a layer's root panel and keeps the scene loading lock as a plain flag that all layers
 * share within one engine run.
 */
#include "shell/scenes/i_scene_layer.h"

#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "shell/scenes/per_engine_state.h"

namespace bw {
namespace {

struct SceneLoadingLock {
    bool isSceneLoadingLocked = false;
};

SceneLoadingLock& lockState() {
    // Kept for one run of the engine: a new engine starts it afresh.
    static PerEngineState<SceneLoadingLock> state;
    return state.get();
}

}  // namespace

ui::Panel* ISceneLayer::rootPanel() const {
    return gameObject().getComponentInChildren<ui::Panel>(true);
}

bool ISceneLayer::isSceneLoadingLocked() {
    return lockState().isSceneLoadingLocked;
}

// Never waits: a caller that gets false has to try again, as loadSceneOfType() does once a frame.
// The flag records no owner, so only the holder may release it.
bool ISceneLayer::acquireSceneLoadingLock() {
    bool& locked = lockState().isSceneLoadingLocked;
    if (locked) return false;
    locked = true;
    return true;
}

void ISceneLayer::releaseSceneLoadingLock() {
    lockState().isSceneLoadingLocked = false;
}

}  // namespace bw
