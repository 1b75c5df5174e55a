/*
 * Builds the task lists that start the analytics providers at launch and on a reload. The launch
 * list waits for its requirements, runs the provider steps and then marks its own requirement,
 * which other lists can wait for.
 */
#include "shell/entry/analytics_loading.h"

#include "shell/entry/initial_game_loader.h"
#include "shell/entry/social_loading.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

namespace {

// The steps that the analytics subsystem provides, in their order.
constexpr const char* kProviderSteps[] = {"Log",         "Facebook",         "DevToDevPush",    "DevToDev",
                                          "Adjust",      "DeltaDNA",         "EngineAnalytics", "Firebase",
                                          "Statistics2", "initFirstSession", "logOpenGame"};

}  // namespace

const LoadingRequirement& AnalyticsLoading::loadingRequirement() {
    // One shared instance serves both the finish step and those who wait for it.
    static const LoadingRequirement requirement("Analytics");
    return requirement;
}

ILoadingTaskV2Ptr AnalyticsLoading::getLoadingTask() {
    const StartUpServices& services = StartUpServices::current();
    std::vector<ILoadingTaskV2Ptr> steps;
    // Placed first so that no provider step starts before consent, the social step and the log-in
    // are done.
    steps.push_back(LoadingTaskV2::waitFor(std::vector<LoadingRequirement>{
        InitialGameLoader::maxConsent(), SocialLoading::loadingRequirement(), StartUpServices::backendLoading()}));
    for (const char* stepId : kProviderSteps) steps.push_back(services.step(stepId));
    steps.push_back(LoadingTaskV2::finish(loadingRequirement()));
    // Forked because the wait above may last until the log-in, which the calling list has yet to
    // reach.
    return LoadingTaskV2::forkTask(LoadingTaskV2::create("AnalyticsLoading", steps));
}

ILoadingTaskV2Ptr AnalyticsLoading::getReloadingTask() {
    return LoadingTaskV2::create("AnalyticsLoading.reload",
                                 std::vector<ILoadingTaskV2Ptr>{StartUpServices::current().step("DevToDevPush")});
}

}  // namespace bw
