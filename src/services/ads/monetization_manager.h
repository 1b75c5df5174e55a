#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "config/remote/remote_config_manager.h"
#include "core/runtime/manager.h"
#include "core/utils/rounding.h"
#include "game/board/model/board_clock.h"
#include "game/board/model/monetization_policy.h"
#include "game/board/tables/flash_sale_services.h"
#include "game/board/tables/merge_monetization_status.h"
#include "game/economy/levels/level_manager.h"
#include "platform/engine/routine.h"
#include "services/analytics/analytics_manager.h"

namespace bw {

// The monetization policy and the board's video counters of the day and of the session. So far the player has
// no segment, so the policy is that of new players.
class MonetizationManager : public AsyncManager<MonetizationManager> {
public:
    engine::Routine init() override { co_return; }

    MonetizationPolicy policy() const { return getMonetizationPolicy("new"); }
    // Players without a segment price the flash sale as payers.
    FlashSalePricing getFlashSalePricing() const { return FlashSalePricing::Payer; }

    // Every field from the remote configuration with its default; fewer bubbles below the new-player level.
    static MonetizationPolicy getMonetizationPolicy(std::string_view segment) {
        RemoteConfigManager& config = RemoteConfigManager::Instance();
        const std::string s(segment);
        const std::string rv = "rv." + s;
        MonetizationPolicy policy;
        policy.speedUpRewardedDailyLimit = config.getInt("speedUp", "speedUp." + s + ".perDay", 20);
        policy.maxSpeedUpTime = std::int64_t{config.getInt("speedUp", "speedUp." + s + ".maxMinutes", 300)} * 60000;
        policy.energyVideoInterval = std::int64_t{config.getInt("energy", rv + ".interval", 15)} * 60000;
        policy.energyVideoMaxSteps = config.getInt("energy", rv + ".maxSteps", 2);
        policy.maxVideoBubbles = config.getInt("bubble", rv + ".maxPerDay", 1000);
        policy.maxVideoBubblesPerSession = config.getInt("bubble", rv + ".maxPerSession", 1000);
        policy.maxRewardedVideoBubbleRarity = config.getInt("bubble", rv + ".maxRarity", 60);
        policy.intervalBetweenRvBubbles = config.getInt("bubble", rv + ".interval", 10);
        policy.minBubbleLevel = config.getInt("bubble", "minBubbleLevel", 3);
        policy.intervalBetweenBubbles = config.getInt("bubble", s + ".interval", 10);
        if (LevelManager::Instance().currentLevel() < config.getInt("bubble", "newPlayerBeforeLevel", 5)) {
            const float fewer = config.getFloat("bubble", "lessBubblesForNewPlayer", 0.5f);
            policy.intervalBetweenBubbles =
                static_cast<std::int32_t>(roundHalfToEven(static_cast<float>(policy.intervalBetweenBubbles) / fewer));
        }
        return policy;
    }

    // The counters of this log-in session.
    MergeMonetizationStatus& statusSession() { return statusSession_; }
    // The day's counters of the accumulated analytics information; empty while that is absent.
    MergeMonetizationStatus statusToday() const {
        const auto& info = AnalyticsManager::Instance().userInfo();
        return info ? info->todayMonetizationStatus : MergeMonetizationStatus();
    }

    void logRewardedVideoSpeedUp() {
        ++statusSession_.rvSpeedUps;
        if (auto& info = AnalyticsManager::Instance().userInfo()) ++info->todayMonetizationStatus.rvSpeedUps;
        saveStatus();
    }
    void logRewardedVideoBubble() {
        ++statusSession_.rvUnlockedBubbles;
        if (auto& info = AnalyticsManager::Instance().userInfo()) {
            ++info->todayMonetizationStatus.rvUnlockedBubbles;
            info->todayMonetizationStatus.mergesOnLastRvBubble = info->mergedItems;
            statusSession_.mergesOnLastRvBubble = info->mergedItems;
        }
        saveStatus();
    }

private:
    void saveStatus() {
        if (auto& info = AnalyticsManager::Instance().userInfo())
            info->todayMonetizationStatus.lastUpdate = BoardClock::backendNow();
    }

    MergeMonetizationStatus statusSession_;
};

}  // namespace bw
