/*
 * Converts the counters to and from JSON through one table that pairs each key with a pointer to
 * its member. Both directions walk the same table, so a counter added there is written and read
 * alike. The nested monetization status is no number and is handled apart, after the loop.
 */
#include "game/board/analytics/accumulated_user_info.h"

#include <array>
#include <string_view>
#include <variant>

namespace bw {

namespace {

using Field = std::variant<std::int32_t AccumulatedUserInfo::*, std::int64_t AccumulatedUserInfo::*>;

// The variant keeps the member's width with the pointer, so a visitor can read or write through it
// without a list of cases.
struct Entry {
    std::string_view key;
    Field field;
};

// The keys are the stored format and need not match the member names, as the last two show;
// changing a key makes values stored under the old one read as missing. The array size must equal
// the number of rows: a larger one would leave entries with an empty key and a null member
// pointer.
const std::array<Entry, 25> kFields = {{
    {"mergedItems", &AccumulatedUserInfo::mergedItems},
    {"producedItems", &AccumulatedUserInfo::producedItems},
    {"speedUps", &AccumulatedUserInfo::speedUps},
    {"boosterSkipTimeUsages", &AccumulatedUserInfo::boosterSkipTimeUsages},
    {"boosterSplitUsages", &AccumulatedUserInfo::boosterSplitUsages},
    {"decorChanges", &AccumulatedUserInfo::decorChanges},
    {"animalDecorChanges", &AccumulatedUserInfo::animalDecorChanges},
    {"itemsSold", &AccumulatedUserInfo::itemsSold},
    {"itemsSellUndo", &AccumulatedUserInfo::itemsSellUndo},
    {"dailyBonusSpins", &AccumulatedUserInfo::dailyBonusSpins},
    {"dailyBonusCrystalsSpins", &AccumulatedUserInfo::dailyBonusCrystalsSpins},
    {"dialogsSkipped", &AccumulatedUserInfo::dialogsSkipped},
    {"lastLevelUp", &AccumulatedUserInfo::lastLevelUp},
    {"coinsSpent", &AccumulatedUserInfo::coinsSpent},
    {"crystalsSpent", &AccumulatedUserInfo::crystalsSpent},
    {"coinsEarned", &AccumulatedUserInfo::coinsEarned},
    {"crystalsEarned", &AccumulatedUserInfo::crystalsEarned},
    {"energySpent", &AccumulatedUserInfo::energySpent},
    {"rewardedVideosToday", &AccumulatedUserInfo::rewardedVideosToday},
    {"lastRewardedVideo", &AccumulatedUserInfo::lastRewardedVideo},
    {"infoButtonClicks", &AccumulatedUserInfo::infoButtonClicks},
    {"experienceOverflowTime", &AccumulatedUserInfo::experienceOverflowTime},
    {"experienceOverflowLevel", &AccumulatedUserInfo::experienceOverflowLevel},
    {"totalSumForDecorInCoins", &AccumulatedUserInfo::totalSumFoAnimalModificationsInCoins},
    {"totalSumForDecorInCrystals", &AccumulatedUserInfo::totalSumForAnimalModificationsInCrystals},
}};

}  // namespace

JSONObject AccumulatedUserInfo::toJSON() const {
    JSONObject obj;
    for (const Entry& entry : kFields) {
        std::visit([&](auto member) { obj.set(entry.key, this->*member); }, entry.field);
    }
    obj.set("todayMonetizationStatus", todayMonetizationStatus.toJSON());
    return obj;
}

void AccumulatedUserInfo::fromJSON(const JSONObject& obj) {
    for (const Entry& entry : kFields) {
        std::visit(
            [&](auto member) {
                // Millisecond times need the 64-bit read: a value such as 1,700,000,000,000 is far
                // beyond the 32-bit limit of 2,147,483,647.
                if constexpr (std::is_same_v<decltype(member), std::int64_t AccumulatedUserInfo::*>) {
                    this->*member = obj.getLong(entry.key);
                } else {
                    this->*member = obj.getInt(entry.key);
                }
            },
            entry.field);
    }
    // Reset first, so that an object being reused does not keep its old status when the key is
    // absent.
    todayMonetizationStatus = MergeMonetizationStatus();
    if (const std::optional<JSONObject> status = obj.getObject("todayMonetizationStatus"))
        todayMonetizationStatus.fromJSON(*status);
}

}  // namespace bw
