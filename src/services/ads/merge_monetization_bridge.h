/*
 * Adapts the manager singletons to IMergeMonetizationServices, so a caller needs only the
 * interface. It keeps no state: each call looks its manager up again and forwards to it.
 */
#pragma once

#include "game/board/game/merge_monetization_services.h"
#include "services/ads/game_rewarded_video.h"
#include "services/ads/monetization_manager.h"
#include "services/analytics/analytics_manager.h"

namespace bw {

// The board's bubble and video checks over the monetization, analytics and rewarded-video managers.
class MergeMonetizationBridge : public IMergeMonetizationServices {
public:
    MonetizationPolicy policy() const override { return MonetizationManager::Instance().policy(); }
    MergeMonetizationStatus statusToday() const override { return MonetizationManager::Instance().statusToday(); }
    MergeMonetizationStatus statusSession() const override { return MonetizationManager::Instance().statusSession(); }
    // Empty while analytics has no user info, which lets the caller tell an unknown count from a
    // count of 0.
    std::optional<std::int32_t> mergedItems() const override {
        const auto& info = AnalyticsManager::Instance().userInfo();
        return info ? std::optional<std::int32_t>(info->mergedItems) : std::nullopt;
    }
    bool isRewardedVideoReadyToShow() const override { return RewardedVideoManager::isReadyToShowNow(); }
    // Readiness is not tested here; isRewardedVideoReadyToShow is the separate question for that.
    void showRewardedVideo(RefererCategory placement, const std::string& productId, std::int32_t amount,
                           std::function<void(bool)> callback) override {
        GameRewardedVideo::Viewer().showVideoAndLoadNextRoute(
            GameRewardedVideo::createReferer(placement, productId, amount, std::nullopt), std::move(callback));
    }
    void logBubbleAction(BubbleAnalyticsAction action, const BubbleInfo& bubble) override {
        // Passes a plain pointer to the item; the bubble keeps ownership.
        AnalyticsManager::Instance().logBubbleAction(actionName(action), bubble.item.get(), bubble.allowVideo);
    }

private:
    // These strings go into the analytics event, so changing one changes the logged data and not
    // just the code.
    static std::string actionName(BubbleAnalyticsAction action) {
        switch (action) {
            case BubbleAnalyticsAction::Appear:
                return "Appear";
            case BubbleAnalyticsAction::BuyOutClick:
                return "BuyOutClick";
            case BubbleAnalyticsAction::BuyOutFailed:
                return "BuyOutFailed";
            case BubbleAnalyticsAction::BuyOutFinished:
                return "BuyOutFinished";
        }
        // Reached only by a value outside the cases above. Leaving out a default branch lets the
        // compiler warn when a new action has no name.
        return "Unknown";
    }
};

}  // namespace bw
