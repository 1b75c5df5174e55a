#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/economy/analytics/economy_analytics.h"

namespace bw {

enum class VideoAdAnalyticsEvent : std::int32_t { Click = 0, Finish = 1, Cancel = 2, Start = 3 };

// One rewarded video as analytics describe it.
struct RewardedVideoAnalyticsParameters {
    // The placement's name ("Energy", "MergeSpeedUp") and an extra id.
    std::string referrer;
    std::string extraId;
    // What the video pays for, when it pays for something named.
    std::optional<std::string> productId;
    std::int32_t productQuantity = 0;
    // The player's watched count plus one, filled when the video starts.
    std::int32_t totalWatchedVideos = 0;
    std::optional<InGameEventInfo> currentEvent;
};

// The video's events through the game's analytics: "Rewarded Video Start" / "Click" / "Cancel" / "Finish" with
// "referrer", and for Start "rewarded_video" ("rv_placement", "is_ad_view_fail", "resource_name" when there is a
// product, "resource_quantity"), for Finish "rewarded_video_complete" ("rv_placement").
void logRewardedVideo(VideoAdAnalyticsEvent event, const RewardedVideoAnalyticsParameters& parameters);

}  // namespace bw
