#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "core/time/backend_time.h"
#include "platform/async/cancellation.h"
#include "services/ads/interstitial_video_config.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/managers/tessel_features.h"

namespace bw {

// The framework's interstitial layer: whether an interstitial can be shown, kept up to date by polling the ad
// facade until the game api's subscription context is released, its pacing (after the last interstitial or
// return from the background, after the set-up, after a rewarded video watched to the end) and the player's
// impression count. Set up by its loading task; this build's start-up does not add it.
class InterstitialVideoManager : public ManagerInstance<InterstitialVideoManager> {
public:
    static constexpr std::string_view KEY_WATCHED = "interstitialImpressions";

    // List "InterstitialVideoManager.loading": "init" (the manager's and the viewer's), then the preload.
    static ILoadingTaskV2Ptr getLoadingTask(std::shared_ptr<ITesselGameApi> gameApi, InterstitialVideoConfig config);
    // List "Interstitial.preloadVideo": "updateInterstitialVideoStatus", "RewardedAds.performInit" unless
    // `manualInit`, "RewardedAds.loadInterstitial".
    static ILoadingTaskV2Ptr preloadVideoTask(bool manualInit);

    void init(std::shared_ptr<ITesselGameApi> gameApi, const InterstitialVideoConfig& config);
    bool isInitMade() const { return isInitMade_; }
    const InterstitialVideoConfig& config() const { return config_; }

    // Interstitials are allowed for this player and the network has one ready; told only on change.
    BehaviorSubject<bool>& videoAvailability() { return videoAvailability_; }
    // videoAvailability, the pacing rules (each refusal logged) and the facade can show one now.
    bool isReadyToShow();
    // The framework's per-player counter "interstitialImpressions".
    std::int32_t getWatchedVideosQuantity() const;
    void saveImpression();
    bool wasInterstitialShownInSession() const { return wasInterstitialShownInSession_; }

    void updateInterstitialVideoStatus();
    void refresh();
    void checkVideoAvailability() { refresh(); }

private:
    bool isInterstitialAllowedForPlayer() const;
    void refreshAvailability();
    void setFillRate(bool fillRate);
    // One polling pass, then the next, until `token` is cancelled.
    void refreshButton(async::CancellationToken token);
    void waitThen(double seconds, std::function<void()> next);
    bool hasWaited(const BackendTime& since, const BackendTime& now, float seconds, std::string_view what) const;

    bool isInitMade_ = false;
    InterstitialVideoConfig config_;
    BehaviorSubject<bool> videoAvailability_{false};
    bool wasInterstitialShownInSession_ = false;
    // Latches: once the player is allowed interstitials, for the process.
    bool isVideoEnabled_ = false;
    BackendTime startTime_ = BackendTime::Unknown();
    // Expires with this instance, so that a pass scheduled before finds nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bw
