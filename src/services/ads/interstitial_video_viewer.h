#pragma once

#include <memory>

#include "core/callbacks/signals.h"
#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "core/time/backend_time.h"
#include "platform/async/task.h"
#include "services/ads/interstitial_video_config.h"
#include "shell/managers/tessel_features.h"

namespace bw {

// Shows one interstitial of the framework's layer: the scene's loading overlay, analytics, the server-time checks
// paused, the show through the ad facade and one impression when the player tapped it or watched it to the end.
// Every return from the background counts as an interstitial for the pacing.
class InterstitialVideoViewer : public ManagerInstance<InterstitialVideoViewer> {
public:
    // Also listens, in the api's subscription context, to the game's returns from the background.
    void init(std::shared_ptr<ITesselGameApi> api, const InterstitialVideoConfig& config);

    // True when the interstitial was watched to the end; false at once, without anything on screen, when the
    // manager is not ready.
    async::Task<bool> showVideoRouteAsync(InterstitialVideoAnalyticsParameters parameters);
    void onGameResume() { lastVideoTime_.setValue(BackendTime::Now()); }

    // The end of the last interstitial watched to the end or the last return from the background, whichever is
    // later; unknown before either.
    BehaviorSubject<BackendTime>& lastVideoTime() { return lastVideoTime_; }
    BehaviorSubject<bool>& isVideoActive() { return isVideoActive_; }
    SignalVoid onVideoFinished;

private:
    void report(VideoAdAnalyticsEvent event, const InterstitialVideoAnalyticsParameters& parameters) const;
    void markImpression();

    std::shared_ptr<ITesselGameApi> api_;
    InterstitialVideoConfig config_;
    BehaviorSubject<BackendTime> lastVideoTime_{BackendTime::Unknown()};
    BehaviorSubject<bool> isVideoActive_{false};
    // The impression of the show now playing has been counted.
    bool impressionMarked_ = false;
};

}  // namespace bw
