#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/subjects/subject_interfaces.h"
#include "services/notifications/push_values.h"

namespace bw {

// The remote push token's source: the token and whether notifications are permitted.
class IPushNotificationProvider {
public:
    virtual ~IPushNotificationProvider() = default;

    virtual IBehaviorSubject<std::optional<std::string>>& token() = 0;
    virtual IBehaviorSubject<bool>& hasPermission() = 0;
    virtual void init() = 0;
};

// Turns planned notifications into the device's, cancels them by category and tells which one opened the
// application. Reached only through PushNotifications, once notifications are ready.
class IOfflinePushNotificationProvider {
public:
    virtual ~IOfflinePushNotificationProvider() = default;

    virtual IBehaviorSubject<std::optional<SinglePushInfo>>& openedFromPush() = 0;
    virtual void init(std::shared_ptr<IPushNotificationProvider> provider) = 0;
    virtual void onPushesReady() = 0;
    virtual void schedulePushes(const std::vector<SinglePushInfo>& pushInfo) = 0;
    virtual void cancelPushes(const std::vector<PushId>& pushId) = 0;
};

}  // namespace bw
