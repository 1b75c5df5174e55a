#pragma once

#include <functional>
#include <memory>

#include "core/callbacks/callback_types.h"
#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// What a failed log-in shows the player: the network-error pop-up with an OK button over the active scene.
class INetworkErrorPrompt {
public:
    virtual ~INetworkErrorPrompt() = default;
    // Its OK button and its close both call `retry`, once.
    virtual void showNoInternetPopUp(CallbackVoid retry) = 0;
};

// Until the pop-up is there: logs the failure and retries after a pause, standing in for the player's answer.
class RetryingNetworkErrorPrompt : public INetworkErrorPrompt {
public:
    static constexpr double kRetryDelaySeconds = 2.0;
    void showNoInternetPopUp(CallbackVoid retry) override;
};

// What the log-in reaches in the subsystems above the game-server layer. Each fills its part once at start-up;
// an empty slot is logged where it is needed and reads as nothing.
struct LogInServices {
    std::shared_ptr<INetworkErrorPrompt> networkErrorPrompt = std::make_shared<RetryingNetworkErrorPrompt>();
    // The update route of a forced update (UpdateGameRoute.startRoute); `done` runs once the player has closed
    // its pop-up or been sent to the store. None: logged, and the log-in is tried again after a pause.
    std::function<void(CallbackVoid done)> startUpdateRoute;
    // The friends list and the weekend tournament's matches, each loaded by a forked task.
    std::function<ILoadingTaskV2Ptr()> loadFriendsInBackground;
    std::function<ILoadingTaskV2Ptr()> loadTournamentMatchesInBackground;

    // Process-wide.
    static LogInServices& current();
};

}  // namespace bw
