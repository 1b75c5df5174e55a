#pragma once

#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// Device and storage basics of the start-up.
class EssentialLoading {
public:
    // "PreConsentLoadingTasks": the first steps, then the device-id steps and the translations side by side.
    static ILoadingTaskV2Ptr getPreConsentLoadingTasks();
    // "PostConsentLoading": the forked social and analytics lists, then "onEssentialsLoaded".
    static ILoadingTaskV2Ptr getPostConsentLoadingTasks();
};

}  // namespace bw
