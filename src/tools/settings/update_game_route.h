#pragma once

#include "core/callbacks/callback_types.h"
#include "core/ticker/each_second.h"
#include "platform/engine/log.h"

namespace bw {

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
};

}  // namespace bw
