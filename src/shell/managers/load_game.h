#pragma once

#include <functional>
#include <string>

#include "core/callbacks/callback_types.h"
#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// The road of every reload as the log-in, the endpoints and the managers' list reach it: the game-ready flag,
// the reaction to server time, and the reload itself through the re-login. The loading scene and the game-server
// log-in install what it runs (links()); until the loading scene is there, a load runs on a runner of its own,
// without display.
class LoadGame {
public:
    struct Links {
        // ApiAuth.reAuthenticateUsingData.
        std::function<void(ILoadingTaskV2Ptr finalTask, CallbackVoid callback)> reAuthenticateUsingData;
        // ApiAuth.isGameLoadingInProcess.
        std::function<bool()> isGameLoadingInProcess;
        // The first scene's task: the tutorial's start redirect, or the town scene.
        std::function<ILoadingTaskV2Ptr()> openFirstSceneTask;
        // LoadingScene.planLoadingTaskForNowOrLater: runs the task in the loading scene now or after the
        // interactive load that runs.
        std::function<void(const std::string& loadingTag, ILoadingTaskV2Ptr task, CallbackVoid callback)>
            planLoadingTaskForNowOrLater;
    };
    static Links& links();

    // Set by the end of the first managers' list; never cleared.
    static bool IsGameReady();
    static void markGameAsReady();
    static bool isTimeUpdateInProgress();
    // True while server time is not valid.
    static bool isTimeInvalid();

    // The handler of the server-time manager's update-required flag: a reload, unless a log-in list or a reload
    // runs.
    static void updateBackendTime(bool isRequired);
    // At the end of every log-in list and reload: a game whose server time is still invalid is reloaded.
    static void checkTime();
    // The re-login with `task` (the first scene's task when none) as the log-in's final task.
    static void reloadGame(ILoadingTaskV2Ptr task = nullptr, CallbackVoid callback = {});
    static ILoadingTaskV2Ptr getOpenFirstSceneTask();
    // The load through the loading scene's planning; without one, at once on a runner of its own.
    static void planLoadingTaskForNowOrLater(const std::string& loadingTag, ILoadingTaskV2Ptr task,
                                             CallbackVoid callback);

    // Back to the start of a process (tests).
    static void resetForTests();
};

}  // namespace bw
