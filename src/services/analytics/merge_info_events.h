/*
 * Hands each report of the item info panel straight to a singleton manager, with no state,
 * filtering or checks of its own. Sells, undone sells and crystal speed-ups pass on the item, the
 * amount and the current event if there is one.
 */
#pragma once

#include "board_scene/scene/merge_info_analytics.h"
#include "services/ads/monetization_manager.h"
#include "services/analytics/analytics_manager.h"

namespace bw {

// The item info panel's reports: events through the analytics manager, watched videos into the monetization
// manager's counters.
class MergeInfoEvents final : public IMergeInfoAnalytics {
public:
    void logMergeItemSell(const MergeItem& item, std::int32_t coins,
                          const std::optional<InGameEventInfo>& currentEvent) override {
        AnalyticsManager::Instance().logMergeItemSell(item, coins, currentEvent);
    }
    void logMergeItemUndoSell(const MergeItem& item, std::int32_t coins,
                              const std::optional<InGameEventInfo>& currentEvent) override {
        AnalyticsManager::Instance().logMergeItemUndoSell(item, coins, currentEvent);
    }
    void logMergeItemSpeedUp(const MergeItem& item, std::int32_t crystals,
                             const std::optional<InGameEventInfo>& currentEvent) override {
        AnalyticsManager::Instance().logMergeItemSpeedUp(item, crystals, currentEvent);
    }
    // The two video reports carry no item or event: the call itself is all that the monetization
    // manager receives.
    void logRewardedVideoSpeedUp() override { MonetizationManager::Instance().logRewardedVideoSpeedUp(); }
    void logRewardedVideoBubble() override { MonetizationManager::Instance().logRewardedVideoBubble(); }
};

}  // namespace bw
