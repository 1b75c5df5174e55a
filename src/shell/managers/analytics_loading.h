#pragma once

#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/loading_requirement.h"

namespace bw {

// The analytics steps of the log-in and the managers' list.
class AnalyticsLoading {
public:
    // "Analytics": marked by the end of the analytics fork of the first start-up.
    static const LoadingRequirement& loadingRequirement();
    // List "AfterManagersLoaded": the wait for "Analytics", "reportCurrentPlayerInfo", then the provided step
    // "AnalyticsManager".
    static ILoadingTaskV2Ptr getAfterManagersLoadedTask();
    // The current player's analytics id, level and launch count to the analytics facade.
    static void reportCurrentPlayerInfo();
    // List "AnalyticsLoading.reload" with the provided step "DevToDevPush"; run by every re-login.
    static ILoadingTaskV2Ptr getReloadingTask();
};

}  // namespace bw
