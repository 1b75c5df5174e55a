#pragma once

#include "core/callbacks/callback_types.h"
#include "shell/routes/mini_route_params.h"

namespace bw {

class GameScene;

// The board events' screens on opening a scene. No board-event factory is registered in this build, so no
// event is active and none can start.
class MergeEventsRoute {
public:
    // Starts the next event when a factory offers one; false when none started.
    static bool startNewEvent();
    // The town's launch step: each active event's scene-open route in turn, then a new event; the
    // continuation when none started.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
};

}  // namespace bw
