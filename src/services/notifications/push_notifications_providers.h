#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/subjects/behavior_subject.h"
#include "services/analytics/providers/devtodev_common.h"
#include "services/notifications/push_notification_providers.h"
#include "services/notifications/set_value_subjects.h"

namespace bw {

// The remote token from the DevToDev plug-in: permission turns true, then the token is set, when the plug-in
// answers "SetPushTokenCallback" with a token that is not empty; an empty answer turns permission false.
class PushNotificationsProviderDevToDev final : public IPushNotificationProvider,
                                                public std::enable_shared_from_this<PushNotificationsProviderDevToDev> {
public:
    explicit PushNotificationsProviderDevToDev(bool useNoDevToDevMode, DevToDevCommon devToDev = DevToDevCommon());

    IBehaviorSubject<std::optional<std::string>>& token() override { return tokenSubject_; }
    IBehaviorSubject<bool>& hasPermission() override { return permissionSubject_; }
    // Sends "SetPushTokenCallback" with the forced mode.
    void init() override;
    void onPushToken(bool success, const std::optional<std::string>& newToken);

private:
    bool useNoDevToDevMode_;
    DevToDevCommon devToDev_;
    ChangedValueSubject<std::string> tokenSubject_;
    BehaviorSubject<bool> permissionSubject_{false};
};

// The engine's own push service, which never reports a token or permission.
class PushNotificationsProviderEngine final : public IPushNotificationProvider {
public:
    IBehaviorSubject<std::optional<std::string>>& token() override { return tokenSubject_; }
    IBehaviorSubject<bool>& hasPermission() override { return permissionSubject_; }
    void init() override {}

private:
    ChangedValueSubject<std::string> tokenSubject_;
    BehaviorSubject<bool> permissionSubject_{false};
};

}  // namespace bw
