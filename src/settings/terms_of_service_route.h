#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// The terms consent: one stored date in the preferences; once it is there the question never comes back.
class EnsureTermsOfServiceRoute {
public:
    static constexpr std::string_view TERMS_KEY = "terms.privacy.consent";

    // Any non-empty stored text is consent.
    static bool hasConsent();
    // Stores the local date and time ("MM/dd/yyyy HH:mm:ss"), then raises signalOnTermsApproved.
    static void saveConsent();
    // Opens the terms window over the active scene; once it has hidden after Accept, stores the consent and
    // runs `callback` on the next frame. An open the pop-up system drops is tried again on the next frame.
    static void askConsent(CallbackVoid callback);
    // `callback` at once with consent, else askConsent.
    static void startRoute(CallbackVoid callback);
    // "EnsureTermsRoute": ends when startRoute calls back.
    static ILoadingTaskV2Ptr showConsentLoadingTask();

    static SignalVoid& signalOnTermsApproved();
    static std::string consentText(std::time_t moment);
};

}  // namespace bw
