/*
 * Plans notifications from the entries in the shared catalogue. The public schedule methods pick
 * an entry, some write its timing into it, and createNotification dates it and collects its texts
 * before schedule converts the result for PushNotifications. The energy, task and chest methods
 * leave a category alone that is already scheduled, while the launch, daily bonus and coins ones
 * plan it again on every call. The feature switch is read only in schedule, so timings and log
 * lines before it are written even while it is off.
 */
#include "services/notifications/push_notifications_manager.h"

#include "config/game_features.h"
#include "platform/engine/log.h"
#include "record/holders/api.h"
#include "services/notifications/push_notifications.h"

namespace bw {

namespace {

using Holder = NotificationsInfoHolder;

// The nickname; the linked social account's first name has no source in this build.
std::string dialogName() {
    // Without an Api, a player, a profile or a nickname the name is empty, which
    // getNotificationContent takes as a sign to leave out the personalised texts.
    const PlayerPtr player = Api::hasInstance() ? Api::Instance().currentPlayer() : nullptr;
    if (!player || !player->profile || !player->profile->nickname) return {};
    return *player->profile->nickname;
}

std::string petName() {
    const PlayerPtr player = Api::hasInstance() ? Api::Instance().currentPlayer() : nullptr;
    if (!player || !player->profile) return {};
    return player->profile->petName;
}

}  // namespace

void PushNotificationsManager::scheduleNotificationsOnAppLaunch() {
    if (!BackendTime::isTimeValid()) return;
    // Nothing asks isScheduled here, so every launch counts anew from now: an entry due one day
    // after launch, planned on Monday, moves from Tuesday to Wednesday when the game is launched
    // again on Tuesday.
    for (const auto& [pushId, info] : Holder::Instance().OnAppLaunchInfo) createNotification(pushId, info);
    createNotification(Holder::PUSH_ID_PLANNED_REMINDER_0, Holder::Instance().day0Pushes);
}

void PushNotificationsManager::scheduleWithTiming(PushInfoList& group, std::string_view pushId,
                                                  const PushInfoParams& infoParams, std::string_view logLine) {
    // Returns before the entry is touched, so a new timing for a scheduled category is dropped; to
    // move its date, cancel it first.
    if (isScheduled(pushId)) return;
    PushInfo& entry = Holder::entry(group, pushId);
    entry.pushInfoParams = infoParams;
    createNotification(pushId, entry);
    engine::Log::log(std::string(logLine));
}

void PushNotificationsManager::scheduleFullEnergyNotification(const PushInfoParams& infoParams) {
    scheduleWithTiming(Holder::Instance().EnergyInfo, Holder::PUSH_ID_FULL_ENERGY, infoParams,
                       "[PushNotifications] scheduleFullEnergyNotification");
}

void PushNotificationsManager::scheduleHalfEnergyNotification(const PushInfoParams& infoParams) {
    scheduleWithTiming(Holder::Instance().EnergyInfo, Holder::PUSH_ID_HALF_ENERGY, infoParams,
                       "[PushNotifications] scheduleHalfEnergyNotification");
}

void PushNotificationsManager::scheduleUncompletedTaskNotification() {
    if (isScheduled(Holder::PUSH_ID_UNCOMPLETED_TASK)) return;
    createNotification(Holder::PUSH_ID_UNCOMPLETED_TASK,
                       Holder::entry(Holder::Instance().UncompletedTaskInfo, Holder::PUSH_ID_UNCOMPLETED_TASK));
    engine::Log::log("[PushNotifications] scheduleUncompletedTaskNotification");
}

void PushNotificationsManager::scheduleChestNotification(BackendTime respawnTime) {
    // Starts from default parameters, so only the first interval depends on the chest: the time
    // left until it respawns.
    PushInfoParams timing;
    timing.firstPushInterval = respawnTime.timeSince(BackendTime::BackendNow());
    scheduleWithTiming(Holder::Instance().ChestInfo, Holder::PUSH_ID_CHEST, timing,
                       "[PushNotifications] scheduleChestNotification");
}

// Keeps the earliest respawn in memory. With 12:00 announced, 12:00 and 13:00 are ignored and
// 11:30 replaces it. A later time is accepted only after cancelGeneratorNotification, and the
// first call of a new manager is accepted whatever its time.
void PushNotificationsManager::scheduleGeneratorNotification(BackendTime respawnTime) {
    const bool announced = lastDischargedGeneratorRespawnTime_.isTimeSet();
    if (announced && !(respawnTime < lastDischargedGeneratorRespawnTime_)) return;
    lastDischargedGeneratorRespawnTime_ = respawnTime;
    PushInfo& entry = Holder::entry(Holder::Instance().GeneratorInfo, Holder::PUSH_ID_GENERATOR);
    // The entry lives on in the catalogue between calls, so its old timing is cleared before the
    // new interval is set.
    entry.pushInfoParams = PushInfoParams();
    entry.pushInfoParams.firstPushInterval = respawnTime.timeSince(BackendTime::BackendNow());
    createNotification(Holder::PUSH_ID_GENERATOR, entry);
    engine::Log::log("[PushNotifications] scheduleGeneratorNotification");
}

void PushNotificationsManager::cancelGeneratorNotification() {
    // Without this reset the next refill would be compared with the cancelled one and ignored if
    // it came later.
    lastDischargedGeneratorRespawnTime_ = BackendTime::Unknown();
    cancelNotification(Holder::PUSH_ID_GENERATOR);
}

void PushNotificationsManager::scheduleDailyBonusNotification() {
    engine::Log::log("[PushNotifications] scheduleDailyBonusNotification");
    createNotification(Holder::PUSH_ID_DAILY_BONUS,
                       Holder::entry(Holder::Instance().DailyBonusInfo, Holder::PUSH_ID_DAILY_BONUS));
}

void PushNotificationsManager::scheduleCoinsPopUpRewardedNotification() {
    engine::Log::log("[PushNotifications] scheduleCoinsPopUpRewardedNotification");
    createNotification(Holder::PUSH_ID_COINS_POPUP_REWARDED,
                       Holder::entry(Holder::Instance().CoinsPopUpRewardedInfo, Holder::PUSH_ID_COINS_POPUP_REWARDED));
}

void PushNotificationsManager::cancelNotification(std::string_view pushId) {
    PushNotifications::cancelPush(PushId{std::string(pushId)});
}

bool PushNotificationsManager::isScheduled(std::string_view pushId) const {
    return PushNotifications::isScheduled(PushId{std::string(pushId)});
}

void PushNotificationsManager::createNotification(std::string_view pushId, const PushInfo& pushInfo) {
    PushNotification notification(std::string(pushId), getNotificationContent(pushInfo));
    const PushInfoParams& timing = pushInfo.pushInfoParams;
    // The interval is relative: two hours, planned at 10:00, gives a first notification at 12:00.
    notification.setSchedule(BackendTime::Now() + timing.firstPushInterval, timing.repeatTimes, timing.repeatInterval);
    schedule(notification);
}

void PushNotificationsManager::schedule(const PushNotification& notification) {
    if (!GameFeatures::pushNotifications()) return;
    OfflinePushInfo info;
    info.pushId = PushId{notification.pushTypeId};
    for (const NotificationContent& content : notification.contents) {
        // A missing title or text becomes an empty string, so the variant still takes part in the
        // draw.
        info.variants.push_back({content.variantId, content.title.value_or(""), content.text.value_or("")});
    }
    PushDeliveryConfig config;
    // The plan is dated in game time, but PushDeliveryConfig counts on the device clock, hence the
    // conversion.
    config.firstPushTime = notification.nextPushUTC.asDeviceTime();
    config.repeatInterval = notification.repeatInterval;
    // The total includes the first notification: a repeat of 3 gives 3 in all, while 1, 0 or a
    // negative value gives one.
    config.totalPushes = notification.repeat >= 2 ? notification.repeat : 1;
    PushNotifications::schedulePush(info, config);
}

// Personalised texts come first, then the plain ones: two named and three unnamed variants give
// five contents for a player with a name and three for one without. An entry with only named
// variants gives an empty list when there is no name.
std::vector<NotificationContent> PushNotificationsManager::getNotificationContent(const PushInfo& pushInfo) {
    std::vector<NotificationContent> contents;
    if (!pushInfo.namedVariants.empty()) {
        const std::string name = dialogName();
        if (!name.empty()) {
            const std::string pet = petName();
            // A pet without a name appears in the text as "dog"; the player's name needs no such
            // fallback, as it is not empty here.
            const std::map<std::string, std::string> names{{std::string(PLAYER_NAME_KEY), name},
                                                           {std::string(PET_NAME_KEY), pet.empty() ? "dog" : pet}};
            contents = convertToNamed(pushInfo.namedVariants, names);
        }
    }
    for (NotificationContent& content : convert(pushInfo.unnamedVariants)) contents.push_back(std::move(content));
    return contents;
}

std::vector<NotificationContent> PushNotificationsManager::convert(const std::vector<VariantInfo>& variants) {
    std::vector<NotificationContent> contents;
    for (const VariantInfo& variant : variants) contents.push_back(variant.assembleContent());
    return contents;
}

std::vector<NotificationContent> PushNotificationsManager::convertToNamed(
    const std::vector<VariantInfo>& variants, const std::map<std::string, std::string>& names) {
    std::vector<NotificationContent> contents;
    for (const VariantInfo& variant : variants) contents.push_back(variant.assembleContent(names));
    return contents;
}

}  // namespace bw
