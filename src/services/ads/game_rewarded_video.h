/*
 * Gives one access point to the rewarded-video manager and viewer, and builds the analytics
 * parameters passed along with a video. The createReferer overloads differ in the placement's type
 * and in whether a product is involved; each turns the placement into its name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/rewards/rewarded_video_services.h"
#include "game/economy/wallet/referer_category.h"
#include "services/ads/rewarded_video_analytics.h"
#include "services/ads/rewarded_video_manager.h"
#include "services/ads/rewarded_video_viewer.h"

namespace bw {

// The game's rewarded videos: their manager, their viewer, and the analytics description of a video by its
// placement (the placement's name is the referrer: "Energy", "MapDecor", "MergeSpeedUp").
class GameRewardedVideo {
public:
    static RewardedVideoManager& Manager() { return RewardedVideoManager::Instance(); }
    static RewardedVideoViewer& Viewer() { return RewardedVideoViewer::Instance(); }

    static RewardedVideoAnalyticsParameters createReferer(VideoAdReferrer placement,
                                                          std::optional<InGameEventInfo> currentEvent) {
        // The values are positional, so their order must match the struct's fields. Without a
        // product, the product id is absent and the amount is 0.
        return {videoAdReferrerName(placement), "", std::nullopt, 0, 0, std::move(currentEvent)};
    }
    // The product id and event are taken by value and moved on, so a caller done with its own can
    // move them in without a copy.
    static RewardedVideoAnalyticsParameters createReferer(VideoAdReferrer placement, std::string productId,
                                                          std::int32_t amount,
                                                          std::optional<InGameEventInfo> currentEvent) {
        return {videoAdReferrerName(placement), "", std::move(productId), amount, 0, std::move(currentEvent)};
    }
    // For callers that hold a wallet category, as FlashSaleServicesBridge does. Only the name
    // lookup differs from the overload above, so keep the two in step.
    static RewardedVideoAnalyticsParameters createReferer(RefererCategory placement, std::string productId,
                                                          std::int32_t amount,
                                                          std::optional<InGameEventInfo> currentEvent) {
        return {refererCategoryName(placement), "", std::move(productId), amount, 0, std::move(currentEvent)};
    }
};

}  // namespace bw
