#pragma once

namespace bw {

// The analytics start-up's step "DevToDevPush" (also the whole of "AnalyticsLoading.reload"): the DevToDev token
// provider and the device's local-notification provider set up PushNotifications; the notification that opened
// the game is reported once as "notification_open".
class PushNotificationsStartUp {
public:
    static void install();
};

}  // namespace bw
