#pragma once

#include "core/callbacks/callback_types.h"
#include "core/ticker/each_second.h"
#include "platform/engine/log.h"
#include "shell/routes/mini_route_params.h"

namespace bw {

class GameScene;

// The forced-update prompt. So far there is no update pop-up: the route logs and calls back after a moment,
// standing for a player who closes the prompt.
class UpdateGameRoute {
public:
    static constexpr double kCloseAfterSeconds = 2.0;

    // The callback runs once.
    static void startRoute(CallbackVoid callback) {
        engine::Log::warning("[UpdateGameRoute] The game server asks for a newer game version");
        EachSecond::waitSeconds(kCloseAfterSeconds, std::move(callback));
    }
    // The town's launch step. A needed update is asked for at log-in; nothing flags the launch's prompt, so the
    // step continues at once.
    static void miniRoute(GameScene* /*scene*/, MiniRouteParams& /*args*/, CallbackVoid callback) {
        if (callback) callback();
    }
};

}  // namespace bw
