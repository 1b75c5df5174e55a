#include "services/ads/rewarded_video_analytics.h"

#include "services/analytics/analytics_manager.h"

namespace bw {

namespace {

const char* eventName(VideoAdAnalyticsEvent event) {
    switch (event) {
        case VideoAdAnalyticsEvent::Click:
            return "Rewarded Video Click";
        case VideoAdAnalyticsEvent::Finish:
            return "Rewarded Video Finish";
        case VideoAdAnalyticsEvent::Cancel:
            return "Rewarded Video Cancel";
        case VideoAdAnalyticsEvent::Start:
            return "Rewarded Video Start";
    }
    return "Rewarded Video";
}

}  // namespace

void logRewardedVideo(VideoAdAnalyticsEvent event, const RewardedVideoAnalyticsParameters& parameters) {
    JSONObject facade;
    facade.set("referrer", parameters.referrer);
    AnalyticsManager::logEvent(eventName(event), facade);
    JSONObject layer;
    layer.set("rv_placement", parameters.referrer);
    if (event == VideoAdAnalyticsEvent::Start) {
        layer.set("is_ad_view_fail", false);
        if (parameters.productId) layer.set("resource_name", *parameters.productId);
        layer.set("resource_quantity", parameters.productQuantity);
        AnalyticsManager::logEvent("rewarded_video", layer);
    }
    if (event == VideoAdAnalyticsEvent::Finish) AnalyticsManager::logEvent("rewarded_video_complete", layer);
}

}  // namespace bw
