#pragma once

#include <memory>
#include <optional>

#include "core/callbacks/callback_types.h"
#include "platform/async/task.h"
#include "record/api/social_auth_data.h"
#include "session/api/api_v2.h"

namespace bw {

// One log-in step: logs in with the held credentials, cycle after cycle, until the game server accepts. A
// failed cycle asks the player through the network-error pop-up, a forced update through the update route;
// either starts the next cycle. Held by a shared_ptr while it runs.
class ApiLoading : public std::enable_shared_from_this<ApiLoading> {
public:
    static constexpr std::string_view kDeviceSaltSetting = "device.salt";

    // Provider "device", the device id, and the Base64 SHA-1 of the device id followed by the device salt.
    static SocialAuthData getDeviceInfo();
    // The Facebook credentials when held, the Apple credentials when held, then the device's.
    static AuthenticationInformation getAllAuthData();
    // The given social credentials (when any), then the device's: the profile merge uses it.
    static AuthenticationInformation getAuthData(const std::optional<SocialAuthData>& social);

    async::Task<ApiAuthenticateResult> authenticateUsingDataAsync();
    // Completes once a log-in has succeeded; there is no limit on the number of cycles.
    async::Task<> performApiAuth();
    // Starts one cycle without waiting for it.
    void tryToAuthenticate();
    void showNoInternetPopUp();
    // Runs the completion action once and forgets it.
    void onEnd();

private:
    static async::Task<> runCycle(std::shared_ptr<ApiLoading> self);
    void startUpdateRoute();

    CallbackVoid callback;
};

}  // namespace bw
