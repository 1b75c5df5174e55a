#include "shell/managers/push_notification_loading.h"

#include "core/time/backend_time.h"
#include "platform/engine/log.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/managers/manager_loading_services.h"
#include "shell/managers/manager_steps.h"

namespace bw {

namespace {

void cancelNotification(std::string_view category) {
    const auto& cancel = ManagerLoadingServices::current().cancelNotification;
    if (!cancel) {
        engine::Log::error("[PushNotificationLoading] No notification manager to cancel " + std::string(category));
        return;
    }
    cancel(category);
}

}  // namespace

ILoadingTaskV2Ptr PushNotificationLoading::getLoadingTask() {
    return LoadingTaskV2::create(
        "PushNotificationLoading",
        {ManagerSteps::build("PushPermissionRoute"), ManagerSteps::build("scheduleNotificationsOnAppLaunch"),
         LoadingTaskV2::create("cancelDay1NotificationIfNecessary", &cancelDay1NotificationIfNecessary),
         LoadingTaskV2::create("cancelNotificationsOnAppLaunch", &cancelNotificationsOnAppLaunch),
         ManagerSteps::build("PushNotificationsManager.init")});
}

void PushNotificationLoading::cancelDay1NotificationIfNecessary() {
    if (!BackendTime::isTimeValid()) return;
    const ManagerLoadingServices& services = ManagerLoadingServices::current();
    if (!services.dailyBonusTimeUsage || !services.currentLevel) {
        engine::Log::error("[PushNotificationLoading] No daily bonus or level to decide the day-1 reminder");
        return;
    }
    const bool bonusUsedRecently = BackendTime::BackendNow() < services.dailyBonusTimeUsage() + kDay1ReminderWindowMs;
    if (bonusUsedRecently && services.currentLevel() > kDay1ReminderMaxLevel) cancelNotification("day1");
}

void PushNotificationLoading::cancelNotificationsOnAppLaunch() {
    for (const std::string_view category : kCategoriesCanceledOnLaunch) cancelNotification(category);
}

}  // namespace bw
