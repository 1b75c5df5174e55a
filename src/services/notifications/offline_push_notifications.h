#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/devices/notifications/local_notification_service.h"
#include "services/notifications/push_notification_providers.h"

namespace bw {

// The local-notification provider over the device's notification service: one channel, a notification per
// planned push with its category as group and {"category", "variant"} as intent data, the system ids kept per
// category in PushNotifications' storage, and the notification whose tap opened the application.
class OfflinePushNotificationProviderAndroid final : public IOfflinePushNotificationProvider {
public:
    static constexpr std::string_view CHANNEL_ID = "notifications";

    // A release build logs an opened notification's variant id instead of its text.
    OfflinePushNotificationProviderAndroid(devices::ILocalNotificationService& service, bool developmentBuild);

    IBehaviorSubject<std::optional<SinglePushInfo>>& openedFromPush() override;
    void init(std::shared_ptr<IPushNotificationProvider> /*provider*/) override {}
    // Registers the channel; the first time, publishes the notification that opened the application.
    void onPushesReady() override;
    // Pushes whose time has passed are skipped. The ids sent so far are saved also when a send fails midway;
    // the failure then reaches the caller.
    void schedulePushes(const std::vector<SinglePushInfo>& pushInfo) override;
    void cancelPushes(const std::vector<PushId>& pushId) override;

    std::int32_t debugPushes() const { return debugPushes_; }

private:
    void publishOpenedNotification();

    devices::ILocalNotificationService& service_;
    bool developmentBuild_;
    std::int32_t debugPushes_ = 0;
    bool openedChecked_ = false;
    std::unique_ptr<IBehaviorSubject<std::optional<SinglePushInfo>>> openedFromPush_;
};

// The provider that only records what it would do: each push's variant id and time as its "id".
class OfflinePushNotificationProviderEditor final : public IOfflinePushNotificationProvider {
public:
    OfflinePushNotificationProviderEditor();

    IBehaviorSubject<std::optional<SinglePushInfo>>& openedFromPush() override { return *openedFromPush_; }
    void init(std::shared_ptr<IPushNotificationProvider> /*provider*/) override {}
    void onPushesReady() override {}
    void schedulePushes(const std::vector<SinglePushInfo>& pushInfo) override;
    void cancelPushes(const std::vector<PushId>& pushId) override;

private:
    std::unique_ptr<IBehaviorSubject<std::optional<SinglePushInfo>>> openedFromPush_;
};

class OfflinePushNotifications {
public:
    // The provider of this build, over the device's notification service.
    static std::shared_ptr<IOfflinePushNotificationProvider> createDefaultProvider();
};

class OfflinePushNotificationUtilities {
public:
    // The game's payload in a notification's intent data: none for a missing or empty text, text that is not
    // JSON (logged as a warning), or an object without "category" or "variant".
    static std::optional<PushPayload> readPayload(const std::optional<std::string>& data);
};

}  // namespace bw
