/*
 * Destroys the whole camera object, not just this component, when awake() finds cameras disabled.
 */
#include "shell/scenes/one_camera.h"

#include "platform/engine/game_object.h"
#include "shell/scenes/scene_links.h"

namespace bw {

void OneCamera::awake() {
    if (SceneLinks::current().disableCameras && !mainCamera_) engine::destroy(&gameObject());
}

}  // namespace bw
