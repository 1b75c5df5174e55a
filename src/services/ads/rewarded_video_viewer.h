#pragma once

#include <memory>

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "core/time/backend_time.h"
#include "services/ads/rewarded_video_analytics.h"
#include "shell/managers/i_rewarded_video_manager.h"
#include "shell/managers/tessel_features.h"

namespace bw {

// Shows one rewarded video as the player sees it: the scene's loading overlay, analytics, the server-time checks
// paused, the show through the ad facade, one impression when the player tapped the ad or watched it to the end,
// and, through showVideoAndLoadNextRoute, a wait of at most maxLoadTime for the next video before the feature
// hears the result. Made once by the first loading of the process and kept by reloads.
class RewardedVideoViewer : public ManagerInstance<RewardedVideoViewer>, public IRewardedVideoViewer {
public:
    void init(std::shared_ptr<ITesselGameApi> api, const RewardedVideoConfig& config);

    // Calls back once with true when the video was watched to the end; without a ready video the toast and false
    // at once.
    void showVideoRoute(RewardedVideoAnalyticsParameters parameters, CallbackSuccess callback);
    // The same, but the callback comes after the wait for the next video, also after a failure.
    void showVideoAndLoadNextRoute(RewardedVideoAnalyticsParameters parameters, CallbackSuccess callback);
    void waitUntilFillRateInteractive(CallbackVoid callback);
    // "The video is not available now. Please try again later" on the active scene.
    void showNoVideoFillRateToast() override;

    // When the last rewarded video was watched to the end (device clock); unknown before the first.
    BehaviorSubject<BackendTime>& lastVideoTime() override { return lastVideoTime_; }
    BehaviorSubject<bool>& isVideoActive() { return isVideoActive_; }
    SignalVoid onVideoFinished;

private:
    void onCompleted(const RewardedVideoAnalyticsParameters& parameters, bool result, const CallbackSuccess& callback);
    void onClick(const RewardedVideoAnalyticsParameters& parameters);

    std::shared_ptr<ITesselGameApi> api_;
    RewardedVideoConfig config_;
    BehaviorSubject<BackendTime> lastVideoTime_{BackendTime::Unknown()};
    BehaviorSubject<bool> isVideoActive_{false};
    // The impression of the show now playing has been counted.
    bool impressionMarked_ = false;
};

}  // namespace bw
