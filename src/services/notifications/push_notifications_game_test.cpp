/*
 * Reads the static state of PushNotifications afresh at each draw, so the widget keeps no copy of
 * its own.
 */
#include "services/notifications/push_notifications_game_test.h"

#include <fmt/format.h>

#include "services/notifications/push_notifications.h"

namespace bw {

bool PushNotificationsGameTest::isActive() const {
    return parent().isPlaying();
}

void PushNotificationsGameTest::drawWidget() {
    const std::optional<OfflinePushStorage>& stored = PushNotifications::offlinePushStorage();
    if (!stored) {
        HelpBoxWarning("PushNotifications manager is not ready");
        return;
    }
    Header("Scheduled");
    for (const OfflinePushScheduledPush& push : stored->pushes) {
        // A category whose ids are all gone is left out, which also makes front() valid below.
        if (push.pushIds.empty()) continue;
        Label("Push: " + push.pushCategory);
        Label(fmt::format("({0}) {1}", push.pushIds.size(), push.pushIds.front()));
    }
    const std::string key(PushNotifications::PUSH_DEBUG_KEY);
    const bool debugMode = GetInt(key) > 0;
    // Toggle returning something other than the value passed in means a click, which writes 0 or
    // 1.
    if (Toggle("Debug mode", debugMode) != debugMode) SetInt(key, debugMode ? 0 : 1);
}

}  // namespace bw
