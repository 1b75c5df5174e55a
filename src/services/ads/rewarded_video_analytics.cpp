/*
 * Passes rewarded-video events on to the AnalyticsManager singleton, sparing callers a direct
 * dependency on it.
 */
#include "services/ads/rewarded_video_analytics.h"

#include "services/analytics/analytics_manager.h"

namespace bw {

void logRewardedVideo(VideoAdAnalyticsEvent event, const RewardedVideoAnalyticsParameters& parameters) {
    AnalyticsManager::Instance().logRewardedVideo(event, parameters);
}

}  // namespace bw
