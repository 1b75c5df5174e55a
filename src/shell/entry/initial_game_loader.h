#pragma once

#include <vector>

#include "shell/loading/i_loading_task_context.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/loading_requirement.h"

namespace bw {

// Builds the start-up task tree and runs it in the loading scene.
class InitialGameLoader {
public:
    // How long the ad network may take to answer its initialisation before the start-up goes on without it.
    static constexpr double kAdNetworkAnswerTimeoutSeconds = 10.0;

    // "MaxConsent": marked by the end of the consent fork.
    static const LoadingRequirement& maxConsent();
    // "Plinth.Translations" and "ResourcesLoading", in this order.
    static std::vector<LoadingRequirement> heavyTasks();
    // heavyTasks, then "MaxConsent", then "Analytics"; a re-login marks them all at its start.
    static std::vector<LoadingRequirement> oneTimeTasks();

    // Runs the start-up tree in the loading scene ("InitialGameLoader::startInitialLoading").
    static void startInitialLoading();
    // "InitialGameLoader": "SkipFrame" (1), then the first loading tasks (99).
    static ILoadingTaskV2Ptr getInitialGameLoadingTask();
    static ILoadingTaskV2Ptr createFirstLoadingTasks(ILoadingTaskContext& context);
    // "InitialGameLoader.getConsent": the ad network (90), the terms check (1), the finish of "MaxConsent" (1).
    static ILoadingTaskV2Ptr getConsentTask();
    static ILoadingTaskV2Ptr checkConsentLater();
    // The log-in list with the first-scene task as its final task.
    static ILoadingTaskV2Ptr createFinalLoadingTasks();
    static void configureRewardedVideo();
};

}  // namespace bw
