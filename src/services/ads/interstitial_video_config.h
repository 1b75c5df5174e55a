#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/economy/analytics/economy_analytics.h"
#include "services/ads/rewarded_video_analytics.h"
#include "shell/managers/tessel_features.h"

namespace bw {

// One interstitial as analytics describe it.
struct InterstitialVideoAnalyticsParameters {
    // The placement's name and an extra id.
    std::string referrer;
    std::string extraId;
    // The player's impression count plus one, filled when the interstitial starts.
    std::int32_t totalWatchedVideos = 0;
    std::optional<InGameEventInfo> currentEvent;
};

// The framework's interstitial layer's configuration: how long an interstitial waits after the last one (or the
// last return from the background), after a rewarded video watched to the end and after the set-up.
struct InterstitialVideoConfig {
    using Analytics = std::function<void(VideoAdAnalyticsEvent, const InterstitialVideoAnalyticsParameters&)>;

    float minIntervalBetweenImpressions = 45.0f;
    float minIntervalAfterRewardedVideo = 120.0f;
    float minIntervalAfterStart = 60.0f;
    // The start-up initialises the ad network; otherwise the preload list does.
    bool manualInit = false;
    RewardedVideoConfig::PreloadPolicy preloadPolicy = RewardedVideoConfig::PreloadPolicy::OnlyPreloadIfCanShow;
    // Where the viewer reports; none reports nothing.
    Analytics analytics;
    // Whether this player may see interstitials; none allows every player.
    std::function<bool()> canShowVideoForPlayer;
};

}  // namespace bw
