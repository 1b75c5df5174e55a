#pragma once

#include "core/callbacks/callback_types.h"
#include "shell/routes/mini_route_params.h"

namespace bw {

class GameScene;

// The board events' screens on opening a scene: each active event's scene-open route in turn, then a new
// event's start when one is due.
class MergeEventsRoute {
public:
    // The town's launch step.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
    // The board scene's in-game route.
    static void inGameRoute(GameScene* scene, CallbackVoid callback);
    // Each active event's route with placement OnSceneOpen, one after another's completion; then a new event;
    // the continuation runs once, at once when none started, else when the new event's presentation ends.
    static void displayChildRoutes(CallbackVoid callback);
    // Starts the next event and its presentation, which runs onPresented once when it ends; false (and
    // onPresented not run) when no event started.
    static bool startNewEvent(CallbackVoid onPresented = nullptr);
};

}  // namespace bw
