#pragma once

#include <vector>

#include "shell/loading/loading_requirement.h"

namespace bw {

// The requirements of the start-up tree that the log-in list waits for or marks. Each is made on first use and
// kept for the process.
class InitialGameLoader {
public:
    // "MaxConsent": marked by the end of the consent fork.
    static const LoadingRequirement& maxConsent();
    // The translations ("Plinth.Translations") and the resources ("ResourcesLoading"), in this order.
    static std::vector<LoadingRequirement> heavyTasks();
    // heavyTasks, then "MaxConsent", then "Analytics": the forks that mark them run only in the first start-up, so
    // a re-login marks them all at its start.
    static std::vector<LoadingRequirement> oneTimeTasks();
};

class ResourcesLoading {
public:
    // "ResourcesLoading": marked by the end of the resources fork.
    static const LoadingRequirement& loadingRequirement();
};

}  // namespace bw
