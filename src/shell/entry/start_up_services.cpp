/*
 * Looks up start-up steps and hooks in one process-wide object and covers for what is not
 * provided.
 */
#include "shell/entry/start_up_services.h"

#include "shell/loading/loading_task_v2.h"

namespace bw {

ILoadingTaskV2Ptr StartUpServices::step(const std::string& stepId) const {
    if (auto found = steps.find(stepId); found != steps.end() && found->second) {
        // An unknown id, an empty factory and a factory that returns null all end in the empty
        // task below, so callers need no check.
        if (ILoadingTaskV2Ptr task = found->second()) return task;
    }
    return LoadingTaskV2::create(stepId, [] {});
}

void StartUpServices::anrMarker(const std::string& marker) const {
    if (setAnrMarker) setAnrMarker(marker);
}

const LoadingRequirement& StartUpServices::backendLoading() {
    static const LoadingRequirement requirement("BackendLoading");
    return requirement;
}

StartUpServices& StartUpServices::current() {
    // Slot: filled when the game is installed.
    static StartUpServices services;
    return services;
}

}  // namespace bw
