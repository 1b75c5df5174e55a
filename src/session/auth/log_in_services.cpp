/*
 * Gives the log-in its process-wide service slots and a default prompt that retries by itself
 * after two seconds, without asking the player.
 */
#include "session/auth/log_in_services.h"

#include "core/ticker/each_second.h"
#include "platform/engine/log.h"

namespace bw {

void RetryingNetworkErrorPrompt::showNoInternetPopUp(CallbackVoid retry) {
    engine::Log::warning("[ApiLoading] No connection to the game server; trying again");
    EachSecond::waitSeconds(kRetryDelaySeconds, std::move(retry));
}

LogInServices& LogInServices::current() {
    // Slot: filled when the game is installed.
    static LogInServices services;
    return services;
}

}  // namespace bw
