/*
 * Forwards energy's notification requests to the shared manager, choosing the scheduling method by
 * category.
 */
#include "services/notifications/energy_notification_services.h"

#include <string>

#include "platform/engine/log.h"
#include "services/notifications/push_notifications_manager.h"

namespace bw {

void EnergyNotificationServices::scheduleNotification(std::string_view category, std::int32_t repeatTimes,
                                                      std::int64_t firstPushInterval, std::int64_t repeatInterval) {
    // Filled in by field name because repeatTimes comes first among the parameters but after the
    // intervals in the notification tables.
    PushInfoParams timing;
    timing.firstPushInterval = firstPushInterval;
    timing.repeatInterval = repeatInterval;
    timing.repeatTimes = repeatTimes;
    PushNotificationsManager& manager = PushNotificationsManager::Instance();
    if (category == NotificationsInfoHolder::PUSH_ID_FULL_ENERGY) {
        manager.scheduleFullEnergyNotification(timing);
    } else if (category == NotificationsInfoHolder::PUSH_ID_HALF_ENERGY) {
        manager.scheduleHalfEnergyNotification(timing);
    } else {
        // Nothing is scheduled in this case, and the caller gets no sign of it beyond the log.
        engine::Log::error("[Energy] No energy notification \"" + std::string(category) + "\"");
    }
}

void EnergyNotificationServices::cancelNotification(std::string_view category) {
    // The category is passed on unchecked, including those that scheduleNotification turns down.
    PushNotificationsManager::Instance().cancelNotification(category);
}

}  // namespace bw
