#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "shell/managers/manager_list.h"

namespace bw {

// The local-notification housekeeping of the first managers' list of a process.
class PushNotificationLoading {
public:
    // 25 hours.
    static constexpr std::int64_t kDay1ReminderWindowMs = 90'000'000;
    static constexpr std::int32_t kDay1ReminderMaxLevel = 20;
    static constexpr std::array<std::string_view, 7> kCategoriesCanceledOnLaunch = {
        "fullEnergy", "halfEnergy", "generator", "chest", "uncompletedTask", "coinsPopUpRewarded", "dailyBonus"};

    // List "PushNotificationLoading": the provided "PushPermissionRoute" and "scheduleNotificationsOnAppLaunch",
    // "cancelDay1NotificationIfNecessary", "cancelNotificationsOnAppLaunch", the provided
    // "PushNotificationsManager.init".
    static ManagerList getLoadingTask();
    // While server time is valid: a player above level 20 who used the daily bonus less than 25 hours ago loses
    // the "day1" reminder.
    static void cancelDay1NotificationIfNecessary();
    static void cancelNotificationsOnAppLaunch();
};

}  // namespace bw
