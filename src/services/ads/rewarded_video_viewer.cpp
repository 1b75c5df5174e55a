/*
 * Runs one rewarded video from the readiness check to the result. showVideoRoute raises the
 * overlay, pauses the time checks and hands two callbacks to the ad facade; onClick may come
 * during the show, and onCompleted undoes the set-up, reports and asks for the next video. Both
 * share impressionMarked_, so one show counts at most one impression.
 */
#include "services/ads/rewarded_video_viewer.h"

#include <utility>

#include "core/time/backend_time_manager.h"
#include "core/translation/translation.h"
#include "platform/engine/log.h"
#include "services/ads/rewarded_ads.h"
#include "services/ads/rewarded_video_manager.h"
#include "services/ads/scene_loading_overlay.h"
#include "shell/scenes/game_scene.h"

namespace bw {

// The api is only tested for null here: until it is set, showVideoRoute refuses with false and the
// toast is not shown.
void RewardedVideoViewer::init(std::shared_ptr<ITesselGameApi> api, const RewardedVideoConfig& config) {
    api_ = std::move(api);
    config_ = config;
}

void RewardedVideoViewer::showVideoRoute(RewardedVideoAnalyticsParameters parameters, CallbackSuccess callback) {
    if (!api_) {
        engine::Log::error("RewardedVideo not enabled");
        if (callback) callback(false);
        return;
    }
    RewardedVideoManager& manager = RewardedVideoManager::Instance();
    if (!manager.isReadyToShow()) {
        showNoVideoFillRateToast();
        if (callback) callback(false);
        return;
    }
    setSceneLoadingOverlay(true);
    // The counter does not yet hold this show, since saveImpression runs on a tap or at the end:
    // with 4 watched, this one is reported as 5.
    parameters.totalWatchedVideos = manager.getWatchedVideosQuantity() + 1;
    logRewardedVideo(VideoAdAnalyticsEvent::Start, parameters);
    isVideoActive_.setValue(true);
    impressionMarked_ = false;
    BackendTimeManager::pauseTimeChecks();
    // Both callbacks hold their own copy of the parameters but a plain pointer to the viewer,
    // which must therefore outlive the show.
    RewardedAds::current().showVideo(
        [this, parameters, callback = std::move(callback)](bool result) { onCompleted(parameters, result, callback); },
        [this, parameters] { onClick(parameters); });
}

void RewardedVideoViewer::onClick(const RewardedVideoAnalyticsParameters& parameters) {
    logRewardedVideo(VideoAdAnalyticsEvent::Click, parameters);
    // Each tap is logged, but only the first counts; a tapped video that is then cancelled keeps
    // its impression.
    if (impressionMarked_) return;
    impressionMarked_ = true;
    RewardedVideoManager::Instance().saveImpression();
}

void RewardedVideoViewer::onCompleted(const RewardedVideoAnalyticsParameters& parameters, bool result,
                                      const CallbackSuccess& callback) {
    setSceneLoadingOverlay(false);
    BackendTimeManager::resumeTimeChecks();
    if (result) {
        lastVideoTime_.setValue(BackendTime::Now());
        logRewardedVideo(VideoAdAnalyticsEvent::Finish, parameters);
        if (!impressionMarked_) {
            impressionMarked_ = true;
            RewardedVideoManager::Instance().saveImpression();
        }
    } else {
        logRewardedVideo(VideoAdAnalyticsEvent::Cancel, parameters);
    }
    // The feature hears the result while isVideoActive_ is still true and before the next load is
    // requested.
    if (callback) callback(result);
    RewardedAds::current().loadRewarded();
    RewardedVideoManager::Instance().checkVideoAvailability();
    onVideoFinished.invoke();
    isVideoActive_.setValue(false);
}

void RewardedVideoViewer::showVideoAndLoadNextRoute(RewardedVideoAnalyticsParameters parameters,
                                                    CallbackSuccess callback) {
    showVideoRoute(std::move(parameters), [this, callback = std::move(callback)](bool result) {
        waitUntilFillRateInteractive([callback, result] {
            if (callback) callback(result);
        });
    });
}

void RewardedVideoViewer::waitUntilFillRateInteractive(CallbackVoid callback) {
    setSceneLoadingOverlay(true);
    // The overlay goes down and availability is refreshed before the callback, so the feature sees
    // the state after the wait.
    RewardedAds::current().waitUntilFillRate(AdType::RewardedVideo, config_.maxLoadTime,
                                             [callback = std::move(callback)] {
                                                 setSceneLoadingOverlay(false);
                                                 RewardedVideoManager::Instance().checkVideoAvailability();
                                                 if (callback) callback();
                                             });
}

void RewardedVideoViewer::showNoVideoFillRateToast() {
    if (!api_) {
        engine::Log::error("RewardedVideo not enabled");
        return;
    }
    if (GameScene* scene = GameScene::activeScene())
        scene->showToast(Translation::_("The video is not available now. Please try again later"));
}

}  // namespace bw
