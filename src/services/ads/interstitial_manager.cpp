/*
 * Decides whether interstitials are allowed, in layers: the player criteria, then the ads facade's
 * readiness, then the time policy. The criteria result is also pushed to the facade as a flag,
 * which changes only when updateInterstitialStatus runs, whereas the query methods work it out
 * afresh.
 */
#include "services/ads/interstitial_manager.h"

#include "core/json/json_object.h"
#include "core/storage/key_value.h"
#include "core/time/backend_time.h"
#include "game/economy/levels/level_manager.h"
#include "game/economy/wallet/payments_manager.h"
#include "record/holders/api.h"
#include "services/ads/rewarded_ads.h"
#include "services/ads/rewarded_video_viewer.h"
#include "services/analytics/analytics_manager.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

namespace {

// The end of the last rewarded video watched to the end; unknown (far in the past) before the first.
BackendTime lastRewardedVideo() {
    // The viewer is asked only if it already exists.
    return RewardedVideoViewer::hasInstance() ? RewardedVideoViewer::Instance().lastVideoTime().value()
                                              : BackendTime::Unknown();
}

}  // namespace

void InterstitialManager::init() {
    // Must come before the update, which does nothing while this is false.
    isInitMade_ = true;
    updateInterstitialStatus();
}

void InterstitialManager::updateInterstitialStatus() {
    if (isInitMade_) RewardedAds::current().setInterstitialEnabled(isMinimumCriteriaForInterstitialPassed());
}

bool InterstitialManager::isMinimumCriteriaForInterstitialPassed() const {
    // The limit itself passes: 179999 ms since the last video refuses, 180000 goes on to the next
    // check.
    if (static_cast<float>(BackendTime::Now().timeSince(lastRewardedVideo())) < MIN_TIME_SINCE_REWARDED) return false;
    // Level 29 refuses, level 30 passes.
    if (LevelManager::Instance().currentLevel() < kMinimumLevel) return false;
    // Without a player record there is no payment.
    return !(Api::hasInstance() && PaymentsManager::hasMadeRealPayments());
}

bool InterstitialManager::canTechnicallyShowInterstitialNow() const {
    // The facade is asked only once the player criteria hold.
    return isMinimumCriteriaForInterstitialPassed() && RewardedAds::current().canShowInterstitial();
}

bool InterstitialManager::canShowInterstitial(InterstitialPlacement placement) const {
    return canTechnicallyShowInterstitialNow() && InterstitialPolicies::canShowWithDefaultPolicy(placement);
}

bool InterstitialManager::getHasWatchedAtLeastOnce() {
    // Storage is read on the first request only. The separate read marker is needed because false
    // is also a valid stored value.
    if (!hasWatchedOnceRead_) {
        hasWatchedOnce_ = KeyValue::readBool(STORAGE_HAS_WATCHED_AT_LEAST_ONCE);
        hasWatchedOnceRead_ = true;
    }
    return hasWatchedOnce_;
}

void InterstitialManager::setHasWatchedAtLeastOnce(bool value) {
    if (hasWatchedOnceRead_ && value == hasWatchedOnce_) return;
    hasWatchedOnce_ = value;
    hasWatchedOnceRead_ = true;
    KeyValue::writeBool(STORAGE_HAS_WATCHED_AT_LEAST_ONCE, value);
    if (value) AnalyticsManager::logFirstInterstitial();
}

ILoadingTaskV2Ptr InterstitialManager::getFirstLoadingTask() {
    // The instance is looked up when the task runs, so the mark lands on the one current then.
    return LoadingTaskV2::create(std::string(kTaskId), [] { Instance().isFirstLoadedFinished_ = true; });
}

ILoadingTaskV2Ptr InterstitialManager::getRewardedAdsTask() {
    // The empty child list gives the task no work. It carries the same id as the first loading
    // task, so the id alone does not tell them apart.
    return LoadingTaskV2::create(std::string(kTaskId), std::vector<ILoadingTaskV2Ptr>{});
}

}  // namespace bw
