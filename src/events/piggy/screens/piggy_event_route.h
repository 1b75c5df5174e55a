#pragma once

#include "core/callbacks/callback_types.h"
#include "shell/routes/mini_route_params.h"

namespace bw {

class GameScene;

// The piggy bank's screens from the town's launch. The piggy bank's switch is off in this build: no event
// runs, none may start and no payout is owed.
class PiggyEventRoute {
public:
    static constexpr bool isFeatureEnabled() { return false; }
    // The town's launch step: with the switch off, the continuation at once.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
};

}  // namespace bw
