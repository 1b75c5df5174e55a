#pragma once

#include <cstdint>

#include "core/callbacks/callback_types.h"
#include "shell/routes/mini_route_params.h"

namespace bw {

class GameScene;

// The town's launch step that checks the notification permission.
class PushMiniRoute {
public:
    static constexpr std::int32_t kFromLevel = 4;

    // Below level 4 or on the run's fresh start the continuation at once; otherwise the permission check,
    // then the continuation.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
};

}  // namespace bw
