#pragma once

#include <string>
#include <vector>

#include "platform/async/task.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/managers/manager_list.h"
#include "shell/managers/tessel_features.h"

namespace bw {

// The managers' start-up list: after the log-in has delivered the player record, every subsystem's manager is
// initialised in one fixed order. The same list runs at the first log-in of a process and after every re-login;
// the framework set-up before the managers and the notification housekeeping after them run only in the first.
// The managers' steps come from their entries (ManagerTable), what else the list needs from
// ManagerLoadingServices.
class ManagerLoading {
public:
    // The list "ManagerLoading"; the once-early and once-late lists are in it while the list has never run to
    // its end in this process.
    static ILoadingTaskV2Ptr getLoadingTask();
    // Every provided step the list builds, those of the once-early and once-late lists included, in the order
    // they run.
    static std::vector<std::string> stepIds();
    static ManagerList getEachTimeManagerInit();
    static ManagerList onlyOnceEarly();
    static ManagerList onlyOnceLate();
    static ManagerList getMatchMakingRequestsLoading();
    // List "AfterManagersLoaded": the wait for "Analytics", "reportCurrentPlayerInfo", then the provided step
    // "AnalyticsManager".
    static ManagerList getAfterManagersLoadedTask();
    // The current player's analytics id, level and launch count to the analytics facade.
    static void reportCurrentPlayerInfo();
    static async::Task<> initAbTests();
    static TesselFeatures getTesselFeatures();
    static RewardedVideoConfig getRewardedVideoConfig();
    static void markManagersAsLoaded();

    static bool wasManagersLoaded();
    // Back to the start of a process (tests).
    static void resetForTests();
};

}  // namespace bw
