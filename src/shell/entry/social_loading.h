#pragma once

#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/loading_requirement.h"

namespace bw {

// The social SDKs of the start-up, forked.
class SocialLoading {
public:
    // "SocialLoading": marked at the end of the social fork.
    static const LoadingRequirement& loadingRequirement();
    // The fork of list "SocialLoading": "configureSocial", "initSocialSdk", "AppleLogIn", "checkIfLoggedIn" and
    // the finish of the requirement.
    static ILoadingTaskV2Ptr getLoadingTask();
};

}  // namespace bw
