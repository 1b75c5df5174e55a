#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/callbacks/callback_types.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/loading_requirement.h"

namespace bw {

// What the start-up tree reaches in the outside services and in the subsystems above the shell. Each fills
// its part once at start-up; a step nobody provides runs as a step of the same id that does nothing.
struct StartUpServices {
    using StepFactory = std::function<ILoadingTaskV2Ptr()>;

    // Steps by id ("initSecuredKeyValue", "ApiPendingActions.init", "SessionManager.init",
    // "PlinthSdk", "WorldHolder.getLoadingTask", the social and analytics steps, ...).
    std::map<std::string, StepFactory, std::less<>> steps;
    // The ad network's initialisation; calls its callback when the network has answered.
    std::function<void(CallbackVoid answered)> initAdNetwork;
    std::function<void()> configureRewardedVideo;
    // Whether the player has accepted the terms of service (the step "EnsureTermsOfServiceRoute.showConsentLoadingTask"
    // asks).
    std::function<bool()> hasTermsConsent;
    // The log-in list with its final task and completion callback.
    std::function<ILoadingTaskV2Ptr(ILoadingTaskV2Ptr finalTask, CallbackVoid callback)> authenticateUsingDataTask;
    // The application-not-responding watchdog's marker of the current activity.
    std::function<void(const std::string& marker)> setAnrMarker;
    // The watchdog's short form of a scene or pop-up name.
    std::function<std::string(const std::string& name)> shortenName;
    // Whether the watchdog logs each marker it is given.
    std::function<void(bool show)> setAnrShowDebug;

    // The provided step built now, or a step of that id that does nothing.
    ILoadingTaskV2Ptr step(const std::string& stepId) const;
    void anrMarker(const std::string& marker) const;

    // Process-wide.
    static StartUpServices& current();
    // "BackendLoading": held for the log-in, which marks it right after the authenticate call.
    static const LoadingRequirement& backendLoading();
};

}  // namespace bw
