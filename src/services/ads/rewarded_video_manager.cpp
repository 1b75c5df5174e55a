/*
 * Keeps the game's view of whether a rewarded video can be offered, and builds the loading steps
 * that prepare the first one. init publishes this manager, stores the configuration and starts a
 * poll that repeats itself. Each poll asks RewardedAds and feeds the answer to setFillRate, which
 * combines it with the player's permission into isVideoAvailable_. The preload policy decides
 * whether the ad kind is enabled for everyone or just for permitted players.
 */
#include "services/ads/rewarded_video_manager.h"

#include <vector>

#include "core/ticker/each_second.h"
#include "platform/engine/log.h"
#include "services/ads/rewarded_ads.h"
#include "services/ads/rewarded_video_viewer.h"
#include "services/analytics/tessel_analytics.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

ILoadingTaskV2Ptr RewardedVideoManager::getLoadingTaskV2(std::shared_ptr<ITesselGameApi> gameApi,
                                                         RewardedVideoConfig config) {
    // The init step comes first because updateRewardedVideoStatus does nothing until init has run.
    std::vector<ILoadingTaskV2Ptr> steps{LoadingTaskV2::create("init",
                                                               [gameApi, config] {
                                                                   Instance().init(config);
                                                                   RewardedVideoViewer::Instance().init(gameApi,
                                                                                                        config);
                                                               }),
                                         preloadVideoTaskV2(config.manualInit)};
    // This wait also ends after maxLoadTimeInitial, so a missing ad delays loading but does not
    // block it.
    if (config.preloadPolicy == RewardedVideoConfig::PreloadPolicy::WaitUntilPreloaded) {
        steps.push_back(LoadingTaskV2::create("WaitFillRate", [config](CallbackVoid done) {
            engine::Log::warning("Starting wait for Fill Rate");
            RewardedAds::current().waitUntilFillRate(AdType::RewardedVideo, config.maxLoadTimeInitial, [done] {
                engine::Log::warning("Finishing wait for Fill Rate");
                done();
            });
        }));
    }
    return LoadingTaskV2::create("RewardedVideoManager.loading", steps);
}

ILoadingTaskV2Ptr RewardedVideoManager::preloadVideoTaskV2(bool manualInit) {
    std::vector<ILoadingTaskV2Ptr> steps{
        LoadingTaskV2::create("updateRewardedVideoStatus", [] { Instance().updateRewardedVideoStatus(); })};
    // With manualInit, the load step below sends nothing unless the network was initialised
    // elsewhere, since loading requires it.
    if (!manualInit)
        steps.push_back(LoadingTaskV2::create("RewardedAds.performInit", [] { RewardedAds::current().performInit(); }));
    steps.push_back(LoadingTaskV2::create("RewardedAds.loadRewarded", [] { RewardedAds::current().loadRewarded(); }));
    return LoadingTaskV2::create("RewardedVideo.preloadVideo", steps);
}

RewardedVideoManager::~RewardedVideoManager() {
    // Cleared only while it still points here, so a manager installed later is left in place.
    if (IRewardedVideoManager::Instance() == this) IRewardedVideoManager::setInstance(nullptr);
}

void RewardedVideoManager::init(const RewardedVideoConfig& config) {
    IRewardedVideoManager::setInstance(this);
    // Configuration and flag must be set before updateRewardedVideoStatus, which checks the flag
    // and then reads the preload policy.
    config_ = config;
    isInitMade_ = true;
    updateRewardedVideoStatus();
    refresh();
    pollAfter(0.0);
}

bool RewardedVideoManager::isReadyToShow() {
    // The polled value may be about 10 seconds old, so RewardedAds is asked as well; it also
    // refuses while another ad is showing.
    return isVideoAvailable_.value() && RewardedAds::current().canShowRewarded();
}

IRewardedVideoViewer& RewardedVideoManager::viewer() {
    return RewardedVideoViewer::Instance();
}

std::int32_t RewardedVideoManager::getWatchedVideosQuantity() const {
    return TesselAnalytics::Instance().getIntDataKey(KEY_WATCHED);
}

void RewardedVideoManager::saveImpression() {
    wasRewardedShownInSession_ = true;
    TesselAnalytics::Instance().setDataKey(KEY_WATCHED, getWatchedVideosQuantity() + 1);
}

void RewardedVideoManager::updateRewardedVideoStatus() {
    if (isInitMade_) refreshAvailability();
}

void RewardedVideoManager::refresh() {
    setFillRate(RewardedAds::current().canShowRewarded());
}

void RewardedVideoManager::refreshAvailability() {
    // Permission sticks: once granted, it is not asked for again here.
    if (!isVideoEnabled_) isVideoEnabled_ = isRewardedAllowedForPlayer();
    const bool onlyIfCanShow = config_.preloadPolicy == RewardedVideoConfig::PreloadPolicy::OnlyPreloadIfCanShow;
    // Under the other policies the kind is enabled even without permission, so a video can load
    // early; setFillRate still keeps it from being offered.
    RewardedAds::current().setRewardedVideoEnabled(onlyIfCanShow ? isVideoEnabled_ : true);
}

void RewardedVideoManager::setFillRate(bool fillRate) {
    // Permission is looked at again while no video is on offer, so a player who gains it is
    // noticed at a following poll.
    if (!isVideoAvailable_.value()) refreshAvailability();
    isVideoAvailable_.setValue(fillRate && isVideoEnabled_);
}

void RewardedVideoManager::pollAfter(double seconds) {
    EachSecond::waitSeconds(seconds, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        const bool ready = RewardedAds::current().canShowRewarded();
        setFillRate(ready);
        // Polls each second until a video is ready, then every 10 seconds. Each step schedules the
        // next, and the chain ends when the manager is gone.
        pollAfter(ready ? 10.0 : 1.0);
    });
}

}  // namespace bw
