/*
 * Bundles the social steps and the finish of their requirement into one named task and forks it.
 */
#include "shell/entry/social_loading.h"

#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

const LoadingRequirement& SocialLoading::loadingRequirement() {
    static const LoadingRequirement requirement("SocialLoading");
    return requirement;
}

ILoadingTaskV2Ptr SocialLoading::getLoadingTask() {
    // The steps are built during this call, so the services must be filled in before it; a step
    // not provided by then becomes an empty one.
    const StartUpServices& services = StartUpServices::current();
    return LoadingTaskV2::forkTask(LoadingTaskV2::create(
        "SocialLoading",
        std::vector<ILoadingTaskV2Ptr>{services.step("configureSocial"), services.step("initSocialSdk"),
                                       services.step("AppleLogIn"), services.step("checkIfLoggedIn"),
                                       LoadingTaskV2::finish(loadingRequirement())}));
}

}  // namespace bw
