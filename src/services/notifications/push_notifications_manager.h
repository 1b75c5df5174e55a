#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/manager.h"
#include "core/time/backend_time.h"
#include "services/notifications/notifications_info_holder.h"
#include "services/notifications/push_notification.h"

namespace bw {

// The game's local notifications by category: each schedule turns a catalogue entry into a dated plan with
// translated texts and, while the switch `GameFeatures::pushNotifications` is on, hands it to PushNotifications;
// cancels always go through.
class PushNotificationsManager : public Manager<PushNotificationsManager> {
public:
    static constexpr std::string_view PLAYER_NAME_KEY = "name";
    static constexpr std::string_view PET_NAME_KEY = "dog";

    // The start-up step: nothing to do.
    void init() override {}

    // While game time is valid: day1, day4, day10, day30, then day0, each replacing its older notifications.
    void scheduleNotificationsOnAppLaunch();
    // Unless already scheduled, with the caller's timing (which the catalogue entry keeps).
    void scheduleFullEnergyNotification(const PushInfoParams& infoParams);
    void scheduleHalfEnergyNotification(const PushInfoParams& infoParams);
    void scheduleUncompletedTaskNotification();
    void scheduleChestNotification(BackendTime respawnTime);
    // Announces the earliest pending refill: a respawn later than the one announced is ignored.
    void scheduleGeneratorNotification(BackendTime respawnTime);
    void cancelGeneratorNotification();
    void scheduleDailyBonusNotification();
    void scheduleCoinsPopUpRewardedNotification();
    void cancelNotification(std::string_view pushId);
    bool isScheduled(std::string_view pushId) const;

    // The plan of a category, from now, through schedule.
    void createNotification(std::string_view pushId, const PushInfo& pushInfo);
    void schedule(const PushNotification& notification);
    // A player with a dialogue name gets the personalised variants and the plain ones; others the plain ones.
    static std::vector<NotificationContent> getNotificationContent(const PushInfo& pushInfo);
    static std::vector<NotificationContent> convert(const std::vector<VariantInfo>& variants);
    static std::vector<NotificationContent> convertToNamed(const std::vector<VariantInfo>& variants,
                                                           const std::map<std::string, std::string>& names);

private:
    // Unless the category is scheduled: the entry takes `infoParams`, is planned and the line is logged.
    void scheduleWithTiming(PushInfoList& group, std::string_view pushId, const PushInfoParams& infoParams,
                            std::string_view logLine);

    BackendTime lastDischargedGeneratorRespawnTime_ = BackendTime::Unknown();
};

}  // namespace bw
