/*
 * Carries one interstitial from the readiness check to its result and keeps the time that the
 * manager's pacing reads. showVideoRouteAsync asks InterstitialVideoManager first, then raises the
 * overlay, pauses the time checks and awaits the facade, and undoes both before it reports the
 * outcome. A tap and a full watch both lead to markImpression, which counts a show once.
 */
#include "services/ads/interstitial_video_viewer.h"

#include <utility>

#include "core/time/backend_time_manager.h"
#include "core/time/game_pause_resume.h"
#include "platform/engine/log.h"
#include "services/ads/interstitial_video_manager.h"
#include "services/ads/rewarded_ads.h"
#include "services/ads/scene_loading_overlay.h"

namespace bw {

void InterstitialVideoViewer::init(std::shared_ptr<ITesselGameApi> api, const InterstitialVideoConfig& config) {
    api_ = std::move(api);
    config_ = config;
    ISubjectContext* context = api_ ? api_->context() : nullptr;
    // Showing still works without a context, since showVideoRouteAsync tests only api_.
    if (!context) {
        engine::Log::error("[Interstitials] No subscription context: returns from the background are not counted");
        return;
    }
    GamePauseResume::onGameResume().subscribe(context, SubjectHandler<>([this] { onGameResume(); }), true);
}

async::Task<bool> InterstitialVideoViewer::showVideoRouteAsync(InterstitialVideoAnalyticsParameters parameters) {
    if (!api_) {
        engine::Log::error("InterstitialVideo not enabled");
        co_return false;
    }
    InterstitialVideoManager& manager = InterstitialVideoManager::Instance();
    if (!manager.isReadyToShow()) co_return false;
    setSceneLoadingOverlay(true);
    // Counts this show before it is saved: with 4 stored, its events carry 5, even when it is
    // cancelled. Set before the click callback copies the parameters.
    parameters.totalWatchedVideos = manager.getWatchedVideosQuantity() + 1;
    report(VideoAdAnalyticsEvent::Start, parameters);
    isVideoActive_.setValue(true);
    // Cleared before the show begins, because the click callback can mark the impression while the
    // await is pending.
    impressionMarked_ = false;
    BackendTimeManager::pauseTimeChecks();
    auto showing = RewardedAds::current().showInterstitialAsync([this, parameters] {
        report(VideoAdAnalyticsEvent::Click, parameters);
        markImpression();
    });
    const bool result = co_await showing;
    BackendTimeManager::resumeTimeChecks();
    setSceneLoadingOverlay(false);
    if (result) {
        lastVideoTime_.setValue(BackendTime::Now());
        report(VideoAdAnalyticsEvent::Finish, parameters);
        // Does nothing when a tap has already counted this show.
        markImpression();
    } else {
        report(VideoAdAnalyticsEvent::Cancel, parameters);
    }
    RewardedAds::current().loadInterstitial();
    manager.checkVideoAvailability();
    onVideoFinished.invoke();
    // Falls last, so handlers of onVideoFinished still find the video marked as active.
    isVideoActive_.setValue(false);
    co_return result;
}

void InterstitialVideoViewer::report(VideoAdAnalyticsEvent event,
                                     const InterstitialVideoAnalyticsParameters& parameters) const {
    if (config_.analytics) config_.analytics(event, parameters);
}

void InterstitialVideoViewer::markImpression() {
    if (impressionMarked_) return;
    impressionMarked_ = true;
    InterstitialVideoManager::Instance().saveImpression();
}

}  // namespace bw
