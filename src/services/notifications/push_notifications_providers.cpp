/*
 * Turns the plug-in's answer into the two subjects, permission and token, through which the rest
 * of the code learns of it.
 */
#include "services/notifications/push_notifications_providers.h"

#include <utility>

#include "platform/engine/log.h"
#include "record/auth/api_user_id.h"

namespace bw {

PushNotificationsProviderDevToDev::PushNotificationsProviderDevToDev(bool useNoDevToDevMode, DevToDevCommon devToDev)
    : useNoDevToDevMode_(useNoDevToDevMode), devToDev_(std::move(devToDev)) {}

void PushNotificationsProviderDevToDev::init() {
    // The callback holds only a weak reference, so an answer after the provider is gone is
    // dropped. A shared_ptr must already own the provider when init runs, or the reference is
    // empty from the start.
    devToDev_.setPushTokenCallback(useNoDevToDevMode_,
                                   [weak = weak_from_this()](bool success, const std::optional<std::string>& token) {
                                       if (const auto self = weak.lock()) self->onPushToken(success, token);
                                   });
}

void PushNotificationsProviderDevToDev::onPushToken(bool success, const std::optional<std::string>& newToken) {
    // The token reaches the log masked, like every device identity.
    engine::Log::log(std::string("DevToDev push token: ") + (success ? "True" : "False") + "/" +
                     ApiUserId::maskedDeviceId(newToken.value_or("")));
    if (!success) {
        // The token subject keeps its last value.
        permissionSubject_.setValue(false);
        return;
    }
    permissionSubject_.setValue(true);
    tokenSubject_.setValue(newToken);
}

}  // namespace bw
