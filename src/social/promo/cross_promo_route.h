#pragma once

#include "core/callbacks/callback_types.h"
#include "shell/routes/mini_route_params.h"

namespace bw {

class GameScene;

// The promotion of the maker's other games. Its switch is off in this build.
class CrossPromoRoute {
public:
    static constexpr bool isFeatureEnabled() { return false; }
    // The town's launch step: with the switch off, the continuation at once.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
};

}  // namespace bw
