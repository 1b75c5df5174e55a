/*
 * Builds the launch list that tidies local notifications and supplies the two steps of it that
 * cancel reminders. The provided steps are named by id, while the cancelling ones are made here.
 * Both cancel through one helper, which looks up the service slot at each call.
 */
#include "shell/managers/push_notification_loading.h"

#include <vector>

#include "core/time/backend_time.h"
#include "platform/engine/log.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/managers/manager_loading_services.h"

namespace bw {

namespace {

void cancelNotification(std::string_view category) {
    const auto& cancel = ManagerLoadingServices::current().cancelNotification;
    // With the slot empty each category logs its own error, so cancelNotificationsOnAppLaunch
    // writes seven.
    if (!cancel) {
        engine::Log::error("[PushNotificationLoading] No notification manager to cancel " + std::string(category));
        return;
    }
    cancel(category);
}

}  // namespace

ManagerList PushNotificationLoading::getLoadingTask() {
    return ManagerList(
        "PushNotificationLoading",
        {ManagerList::step("PushPermissionRoute"), ManagerList::step("scheduleNotificationsOnAppLaunch"),
         ManagerList::own([] {
             return std::vector<ILoadingTaskV2Ptr>{
                 LoadingTaskV2::create("cancelDay1NotificationIfNecessary", &cancelDay1NotificationIfNecessary),
                 LoadingTaskV2::create("cancelNotificationsOnAppLaunch", &cancelNotificationsOnAppLaunch)};
         }),
         ManagerList::step("PushNotificationsManager.init")});
}

void PushNotificationLoading::cancelDay1NotificationIfNecessary() {
    if (!BackendTime::isTimeValid()) return;
    const ManagerLoadingServices& services = ManagerLoadingServices::current();
    if (!services.dailyBonusTimeUsage || !services.currentLevel) {
        engine::Log::error("[PushNotificationLoading] No daily bonus or level to decide the day-1 reminder");
        return;
    }
    // The window's end is exclusive: a bonus used 24 hours ago is recent, one used exactly 25
    // hours ago is not. The level test is strict too, so level 20 keeps the reminder and level 21
    // loses it.
    const bool bonusUsedRecently = BackendTime::BackendNow() < services.dailyBonusTimeUsage() + kDay1ReminderWindowMs;
    if (bonusUsedRecently && services.currentLevel() > kDay1ReminderMaxLevel) cancelNotification("day1");
}

void PushNotificationLoading::cancelNotificationsOnAppLaunch() {
    for (const std::string_view category : kCategoriesCanceledOnLaunch) cancelNotification(category);
}

}  // namespace bw
