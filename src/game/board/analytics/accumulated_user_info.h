#pragma once

#include <cstdint>

#include "core/json/json_support.h"
#include "game/board/tables/merge_monetization_status.h"

namespace bw {

// The player's lifetime analytics counters, kept in the player record as "userInfo". Times are game-server
// milliseconds, 0 when not set. A missing number reads 0; every field is always written, in this order.
class AccumulatedUserInfo : public JSONSupport {
public:
    std::int32_t mergedItems = 0;
    std::int32_t producedItems = 0;
    std::int32_t speedUps = 0;
    std::int32_t boosterSkipTimeUsages = 0;
    std::int32_t boosterSplitUsages = 0;
    std::int32_t decorChanges = 0;
    std::int32_t animalDecorChanges = 0;
    std::int32_t itemsSold = 0;
    std::int32_t itemsSellUndo = 0;
    std::int32_t dailyBonusSpins = 0;
    std::int32_t dailyBonusCrystalsSpins = 0;
    std::int32_t dialogsSkipped = 0;
    std::int64_t lastLevelUp = 0;
    std::int32_t coinsSpent = 0;
    std::int32_t crystalsSpent = 0;
    std::int32_t coinsEarned = 0;
    std::int32_t crystalsEarned = 0;
    std::int32_t energySpent = 0;
    std::int32_t rewardedVideosToday = 0;
    std::int64_t lastRewardedVideo = 0;
    std::int32_t infoButtonClicks = 0;
    std::int64_t experienceOverflowTime = 0;
    std::int32_t experienceOverflowLevel = 0;
    // Written as "totalSumForDecorInCoins".
    std::int32_t totalSumFoAnimalModificationsInCoins = 0;
    std::int32_t totalSumForAnimalModificationsInCrystals = 0;
    MergeMonetizationStatus todayMonetizationStatus;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
