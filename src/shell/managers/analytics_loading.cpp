/*
 * Builds the analytics part of the loading lists and reports the current player through the
 * provided service. The report is a step behind the wait for the analytics requirement, so it does
 * not run before analytics has started.
 */
#include "shell/managers/analytics_loading.h"

#include "platform/engine/log.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/managers/manager_loading_services.h"
#include "shell/managers/manager_steps.h"

namespace bw {

const LoadingRequirement& AnalyticsLoading::loadingRequirement() {
    // One static object, so whoever waits for the requirement and whoever marks it share the same
    // one.
    static const LoadingRequirement requirement("Analytics");
    return requirement;
}

ILoadingTaskV2Ptr AnalyticsLoading::getAfterManagersLoadedTask() {
    return LoadingTaskV2::create("AfterManagersLoaded",
                                 {LoadingTaskV2::waitFor(loadingRequirement()),
                                  LoadingTaskV2::create("reportCurrentPlayerInfo", &AnalyticsLoading::reportCurrentPlayerInfo),
                                  ManagerSteps::build("AnalyticsManager")});
}

void AnalyticsLoading::reportCurrentPlayerInfo() {
    // Looked up when the step runs, so a service provided after the list was built is still found.
    const auto& report = ManagerLoadingServices::current().reportCurrentPlayerInfo;
    if (!report) {
        engine::Log::error("[AnalyticsLoading] No analytics facade to report the player to");
        return;
    }
    report();
}

ILoadingTaskV2Ptr AnalyticsLoading::getReloadingTask() {
    return LoadingTaskV2::create("AnalyticsLoading.reload", {ManagerSteps::build("DevToDevPush")});
}

}  // namespace bw
