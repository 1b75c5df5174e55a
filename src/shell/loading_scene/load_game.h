#pragma once

#include "core/callbacks/callback_types.h"
#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// The single road of every restart of the game state: a re-login inside the loading scene that chooses the
// first scene again; and the game-ready flag.
class LoadGame {
public:
    // `task` is the log-in's final task (the first-scene task when none is given).
    static void reloadGame(ILoadingTaskV2Ptr task = nullptr, CallbackVoid callback = nullptr);
    // Handler of the server-time manager's update-required subject.
    static void updateBackendTime(bool isRequired);
    // A reload when server time is still invalid.
    static void checkTime();
    static bool isTimeInvalid();
    static bool isTimeUpdateInProgress();

    static bool IsGameReady();
    static void markGameAsReady();

    // Asks the tutorials for a start redirect when it runs; without one, the town scene.
    static ILoadingTaskV2Ptr getOpenFirstSceneTask();
    static ILoadingTaskV2Ptr createOpenFirstSceneTask();
};

}  // namespace bw
