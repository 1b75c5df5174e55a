#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/notifications/notification_content.h"

namespace bw {

// One text variant of a category: translation keys, with "{name}" and "{dog}" in the personalised ones.
struct VariantInfo {
    std::string variantId;
    std::optional<std::string> title;
    std::string text;

    // Title and text translated.
    NotificationContent assembleContent() const;
    // The same with the placeholders filled from `names`.
    NotificationContent assembleContent(const std::map<std::string, std::string>& names) const;
};

// When a category's notifications come, in milliseconds. `repeatTimes` counts all of them; 0 and 1 both mean one.
struct PushInfoParams {
    std::int64_t firstPushInterval = 0;
    std::int64_t repeatInterval = 0;
    std::int32_t repeatTimes = 0;
    std::int32_t taskId = 0;
};

// One category: its plain variants, the personalised ones (usable only for a player with a name) and its timing.
struct PushInfo {
    std::vector<VariantInfo> unnamedVariants;
    std::vector<VariantInfo> namedVariants;
    PushInfoParams pushInfoParams;
};

// Categories by id, in the catalogue's order.
using PushInfoList = std::vector<std::pair<std::string, PushInfo>>;

// The catalogue of local notifications, built on first use. The timing of the energy, chest and generator
// entries is set by their callers and kept by the entry.
class NotificationsInfoHolder {
public:
    static constexpr std::string_view PUSH_ID_PLANNED_REMINDER_0 = "day0";
    static constexpr std::string_view PUSH_ID_PLANNED_REMINDER_1 = "day1";
    static constexpr std::string_view PUSH_ID_PLANNED_REMINDER_4 = "day4";
    static constexpr std::string_view PUSH_ID_PLANNED_REMINDER_10 = "day10";
    static constexpr std::string_view PUSH_ID_PLANNED_REMINDER_30 = "day30";
    static constexpr std::string_view PUSH_ID_DAILY_BONUS = "dailyBonus";
    static constexpr std::string_view PUSH_ID_COINS_POPUP_REWARDED = "coinsPopUpRewarded";
    static constexpr std::string_view PUSH_ID_FULL_ENERGY = "fullEnergy";
    static constexpr std::string_view PUSH_ID_HALF_ENERGY = "halfEnergy";
    static constexpr std::string_view PUSH_ID_CHEST = "chest";
    static constexpr std::string_view PUSH_ID_UNCOMPLETED_TASK = "uncompletedTask";
    static constexpr std::string_view PUSH_ID_GENERATOR = "generator";

    // 25 hours and 5 hours.
    static constexpr std::int64_t DAILY_BONUS_USAGE_INTERVAL = 90'000'000;
    static constexpr std::int64_t COINS_POPUP_REWARDED_USAGE_INTERVAL = 18'000'000;

    static NotificationsInfoHolder& Instance();

    // Marks a text as a translation key; answers it unchanged.
    static std::string _(std::string_view value) { return std::string(value); }

    PushInfo day0Pushes;
    // day1, day4, day10, day30.
    PushInfoList OnAppLaunchInfo;
    PushInfoList DailyBonusInfo;
    PushInfoList CoinsPopUpRewardedInfo;
    // fullEnergy, halfEnergy.
    PushInfoList EnergyInfo;
    PushInfoList ChestInfo;
    PushInfoList UncompletedTaskInfo;
    PushInfoList GeneratorInfo;

    // The entry of a category in a group; std::out_of_range when the group has none.
    static PushInfo& entry(PushInfoList& group, std::string_view pushId);

private:
    NotificationsInfoHolder();
};

}  // namespace bw
