#pragma once

#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/loading_requirement.h"

namespace bw {

// Object templates and map data, loaded once per process.
class ResourcesLoading {
public:
    // "ResourcesLoading": marked at the end of the run that really loads.
    static const LoadingRequirement& loadingRequirement();
    // When it runs: "empty" once the resources are ready; otherwise list "ResourcesLoading": the templates
    // "GlobalIconStorageHolder" and "MapConfigHolder" (50), the map data (25), "finishResourcesLoading" (1)
    // and the finish of the requirement (1).
    static ILoadingTaskV2Ptr getResourcesLoadingTask();
    static bool isResourcesReady();
};

}  // namespace bw
