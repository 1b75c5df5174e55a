#pragma once

#include <string_view>

#include "core/runtime/manager.h"
#include "services/ads/interstitial_policies.h"
#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// The game's interstitial gate, decided once per log-in: the facade's interstitial flag is on for a player at
// level 30 or above who has never paid and has not watched a rewarded video to the end in the last 3 minutes.
// It also remembers whether the player ever watched an interstitial. A re-login drops the instance.
class InterstitialManager : public Manager<InterstitialManager> {
public:
    static constexpr float MIN_TIME_SINCE_REWARDED = 180000.0f;
    static constexpr std::int32_t kMinimumLevel = 30;
    static constexpr std::string_view STORAGE_HAS_WATCHED_AT_LEAST_ONCE = "has_watched_interstitial_at_least_once";
    static constexpr std::string_view kTaskId = "InterstitialManagerInit";

    // Marks the gate initialised and sets the facade's interstitial flag.
    void init() override;
    bool isInitMade() const { return isInitMade_; }

    void updateInterstitialStatus();
    bool isMinimumCriteriaForInterstitialPassed() const;
    bool canTechnicallyShowInterstitialNow() const;
    bool canShowInterstitial(InterstitialPlacement placement) const;

    bool getHasWatchedAtLeastOnce();
    // A change is stored; the first true reports the player's first interstitial.
    void setHasWatchedAtLeastOnce(bool value);

    // Task "InterstitialManagerInit" run once after the first loading: marks it finished.
    static ILoadingTaskV2Ptr getFirstLoadingTask();
    // Task "InterstitialManagerInit" run before every scene: nothing to do.
    static ILoadingTaskV2Ptr getRewardedAdsTask();
    bool isFirstLoadedFinished() const { return isFirstLoadedFinished_; }

private:
    bool isInitMade_ = false;
    bool isFirstLoadedFinished_ = false;
    bool hasWatchedOnce_ = false;
    bool hasWatchedOnceRead_ = false;
};

}  // namespace bw
