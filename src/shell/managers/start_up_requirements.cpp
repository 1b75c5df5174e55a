/*
 * Hands out the start-up tree's requirements singly or as lists built on each other: whatever
 * joins heavyTasks also joins oneTimeTasks.
 */
#include "shell/managers/start_up_requirements.h"

#include "shell/managers/analytics_loading.h"
#include "shell/translation/translation_loading_tasks.h"

namespace bw {

const LoadingRequirement& InitialGameLoader::maxConsent() {
    // A function-local static is ready whenever it is first asked for, even during another file's
    // static initialisation.
    static const LoadingRequirement requirement("MaxConsent");
    return requirement;
}

std::vector<LoadingRequirement> InitialGameLoader::heavyTasks() {
    return {TranslationLoadingTasks::loadingRequirement(), ResourcesLoading::loadingRequirement()};
}

std::vector<LoadingRequirement> InitialGameLoader::oneTimeTasks() {
    std::vector<LoadingRequirement> requirements = heavyTasks();
    requirements.push_back(maxConsent());
    requirements.push_back(AnalyticsLoading::loadingRequirement());
    return requirements;
}

const LoadingRequirement& ResourcesLoading::loadingRequirement() {
    static const LoadingRequirement requirement("ResourcesLoading");
    return requirement;
}

}  // namespace bw
