#pragma once

#include <filesystem>
#include <memory>

#include "core/callbacks/callback_types.h"
#include "platform/async/task.h"
#include "shell/loading/i_loading_task_context.h"
#include "shell/loading/i_loading_task_v2.h"

namespace bw::app {

// The game's link to the game server until the log-in subsystem takes it over: the holders, the pending-action
// queue over a file in the user's data folder, the endpoints, the log-in list of the start-up and of every
// reload, and the reload on the server-time manager's demand.
class GameServerLink {
public:
    explicit GameServerLink(const std::filesystem::path& userDataFolder);
    ~GameServerLink();
    GameServerLink(const GameServerLink&) = delete;
    GameServerLink& operator=(const GameServerLink&) = delete;

    // Fills the start-up's and the reload's log-in slots and subscribes the reload to the time manager.
    void install();

    // "ApiAuth.AuthenticateUsingData": "start", "ApiAuth.ServerConnectionTasks", the wait for the heavy
    // tasks, "ManagerLoading", the final task, "finishLoading".
    ILoadingTaskV2Ptr authenticateUsingDataTask(ILoadingTaskV2Ptr finalTask, CallbackVoid callback);
    // Plans "OneTimeTasks" (the one-time requirements marked, then the log-in list) on the loading scene.
    void reAuthenticateUsingData(ILoadingTaskV2Ptr finalTask, CallbackVoid callback);
    bool isGameLoadingInProcess() const { return loadingInProcess_; }
    // Whether a log-in call is under way; the engine must not shut down under one, whose cancelled answer
    // would be retried and resumed on the transfer thread.
    bool hasCallsInFlight() const;

private:
    // Authenticates until the server answers; every failure shows "NoInternetPopUp" and waits for Retry.
    async::Task<> connect(ILoadingTaskContext& context);

    struct Parts;
    std::unique_ptr<Parts> parts_;
    bool loadingInProcess_ = false;
    bool authenticating_ = false;
};

}  // namespace bw::app
