#pragma once

#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/loading_requirement.h"

namespace bw {

// The analytics providers of the start-up: forked, after consent, the social step and the log-in.
class AnalyticsLoading {
public:
    // "Analytics": marked at the end of the analytics fork.
    static const LoadingRequirement& loadingRequirement();
    // The fork of list "AnalyticsLoading", every step weight 1.
    static ILoadingTaskV2Ptr getLoadingTask();
    // "AnalyticsLoading.reload": "DevToDevPush".
    static ILoadingTaskV2Ptr getReloadingTask();
};

}  // namespace bw
