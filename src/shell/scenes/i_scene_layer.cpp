#include "shell/scenes/i_scene_layer.h"

#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "shell/scenes/per_engine_state.h"

namespace bw {
namespace {

struct SceneLoadingLock {
    bool isSceneLoadingLocked = false;
};

PerEngineState<SceneLoadingLock> lockState;

}  // namespace

ui::Panel* ISceneLayer::rootPanel() const {
    return gameObject().getComponentInChildren<ui::Panel>(true);
}

bool ISceneLayer::isSceneLoadingLocked() {
    return lockState.get().isSceneLoadingLocked;
}

bool ISceneLayer::acquireSceneLoadingLock() {
    bool& locked = lockState.get().isSceneLoadingLocked;
    if (locked) return false;
    locked = true;
    return true;
}

void ISceneLayer::releaseSceneLoadingLock() {
    lockState.get().isSceneLoadingLocked = false;
}

}  // namespace bw
