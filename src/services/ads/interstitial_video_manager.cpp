/*
 * Publishes whether an interstitial can be shown, by joining the player's permission with what the
 * RewardedAds facade reports. init starts a chain that renews itself: refreshButton samples the
 * facade, setFillRate publishes the result and waitThen books the next pass, until the token is
 * cancelled or the instance is gone. isReadyToShow puts the pacing rules on top, so the published
 * flag alone does not permit a show. init comes first in the loading list because the status step
 * does nothing before it.
 */
#include "services/ads/interstitial_video_manager.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "core/subjects/subject_cancellation.h"
#include "core/ticker/each_second.h"
#include "platform/engine/log.h"
#include "services/ads/interstitial_video_viewer.h"
#include "services/ads/rewarded_ads.h"
#include "services/analytics/tessel_analytics.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/managers/i_rewarded_video_manager.h"

namespace bw {

namespace {

// The polling's waits: while an interstitial is ready, while none is, and the extra wait while the facade's
// interstitial flag is off.
constexpr double kReadyPollSeconds = 10.0;
constexpr double kNotReadyPollSeconds = 1.0;
constexpr double kDisabledExtraSeconds = 10.0;

}  // namespace

ILoadingTaskV2Ptr InterstitialVideoManager::getLoadingTask(std::shared_ptr<ITesselGameApi> gameApi,
                                                           InterstitialVideoConfig config) {
    return LoadingTaskV2::create("InterstitialVideoManager.loading",
                                 {LoadingTaskV2::create("init",
                                                        [gameApi, config] {
                                                            Instance().init(gameApi, config);
                                                            InterstitialVideoViewer::Instance().init(gameApi, config);
                                                        }),
                                  preloadVideoTask(config.manualInit)});
}

ILoadingTaskV2Ptr InterstitialVideoManager::preloadVideoTask(bool manualInit) {
    std::vector<ILoadingTaskV2Ptr> steps{
        LoadingTaskV2::create("updateInterstitialVideoStatus", [] { Instance().updateInterstitialVideoStatus(); })};
    if (!manualInit)
        steps.push_back(LoadingTaskV2::create("RewardedAds.performInit", [] { RewardedAds::current().performInit(); }));
    steps.push_back(
        LoadingTaskV2::create("RewardedAds.loadInterstitial", [] { RewardedAds::current().loadInterstitial(); }));
    return LoadingTaskV2::create("Interstitial.preloadVideo", steps);
}

void InterstitialVideoManager::init(std::shared_ptr<ITesselGameApi> gameApi, const InterstitialVideoConfig& config) {
    config_ = config;
    // Set before the two calls below, because both depend on it: with the flag still false the
    // player would count as not allowed and refresh would publish false.
    isInitMade_ = true;
    updateInterstitialVideoStatus();
    refresh();
    ISubjectContext* context = gameApi ? gameApi->context() : nullptr;
    refreshButton(context ? SubjectExtensions::getCancellationToken(*context) : async::CancellationToken());
    // The pacing after the start counts from this set-up, not from the launch of the process.
    startTime_ = BackendTime::Now();
}

bool InterstitialVideoManager::isReadyToShow() {
    // The flag is as old as the last poll, so it only serves as a quick refusal; the player's
    // permission and the facade are asked afresh at the end.
    if (!videoAvailability_.value()) return false;
    const BackendTime now = BackendTime::Now();
    const BackendTime lastInterstitial = InterstitialVideoViewer::hasInstance()
                                             ? InterstitialVideoViewer::Instance().lastVideoTime().value()
                                             : BackendTime::Unknown();
    if (!hasWaited(lastInterstitial, now, config_.minIntervalBetweenImpressions, "last interstitial")) return false;
    if (!hasWaited(startTime_, now, config_.minIntervalAfterStart, "start")) return false;
    // Without a rewarded viewer this rule is skipped and does not refuse the show.
    if (IRewardedVideoViewer* rewarded = IRewardedVideoManager::Viewer()) {
        if (!hasWaited(rewarded->lastVideoTime().value(), now, config_.minIntervalAfterRewardedVideo,
                       "last rewarded video"))
            return false;
    }
    return isInterstitialAllowedForPlayer() && RewardedAds::current().canShowInterstitial();
}

bool InterstitialVideoManager::hasWaited(const BackendTime& since, const BackendTime& now, float seconds,
                                         std::string_view what) const {
    // The difference is in milliseconds and the setting in seconds: 30 s needs at least 30000, and
    // exactly 30000 passes.
    if (static_cast<double>(now.timeSince(since)) >= static_cast<double>(seconds) * 1000.0) return true;
    engine::Log::log(fmt::format("[Interstitials] not enough time ({}s) since {}", seconds, what));
    return false;
}

std::int32_t InterstitialVideoManager::getWatchedVideosQuantity() const {
    return TesselAnalytics::Instance().getIntDataKey(KEY_WATCHED);
}

void InterstitialVideoManager::saveImpression() {
    wasInterstitialShownInSession_ = true;
    TesselAnalytics::Instance().setDataKey(KEY_WATCHED, getWatchedVideosQuantity() + 1);
}

bool InterstitialVideoManager::isInterstitialAllowedForPlayer() const {
    // A missing callback means that the player is allowed; before init nobody is.
    return isInitMade_ && (!config_.canShowVideoForPlayer || config_.canShowVideoForPlayer());
}

void InterstitialVideoManager::updateInterstitialVideoStatus() {
    if (isInitMade_) refreshAvailability();
}

void InterstitialVideoManager::refreshAvailability() {
    // Asked until the first yes. A later no leaves this latch on, but isReadyToShow still refuses
    // because it asks the callback again.
    if (!isVideoEnabled_) isVideoEnabled_ = isInterstitialAllowedForPlayer();
    RewardedAds& ads = RewardedAds::current();
    // Under the other policies ads are enabled and preloaded whatever the player's permission;
    // setFillRate still keeps the published flag false without it.
    if (config_.preloadPolicy != RewardedVideoConfig::PreloadPolicy::OnlyPreloadIfCanShow) {
        ads.setInterstitialEnabled(true);
        return;
    }
    // Only ever switched on, and then one load request.
    if (!ads.isInterstitialEnabled() && isVideoEnabled_) {
        ads.setInterstitialEnabled(true);
        ads.loadInterstitial();
    }
}

void InterstitialVideoManager::setFillRate(bool fillRate) {
    // The latch is brought up to date before it is used below. A player allowed since the last
    // pass, with an ad ready, is therefore published as available in this pass and not in the
    // next.
    if (!videoAvailability_.value()) refreshAvailability();
    videoAvailability_.setValue(fillRate && isVideoEnabled_);
}

void InterstitialVideoManager::refresh() {
    setFillRate(RewardedAds::current().canShowInterstitial());
}

void InterstitialVideoManager::refreshButton(async::CancellationToken token) {
    // Cancellation is noticed here, at the start of a pass, so a wait already booked still runs
    // out before the chain ends.
    if (token.isCancellationRequested()) return;
    const bool ready = RewardedAds::current().canShowInterstitial();
    setFillRate(ready);
    // The wait follows the facade's answer, not the published flag: an ad that is ready for a
    // player who is not allowed is polled every 10 s.
    waitThen(ready ? kReadyPollSeconds : kNotReadyPollSeconds, [this, token] {
        if (RewardedAds::current().isInterstitialEnabled()) {
            refreshButton(token);
            return;
        }
        if (!videoAvailability_.value()) refreshAvailability();
        // This wait comes on top of the one just finished, so after a pass with no ad ready the
        // next comes about 1 + 10 = 11 s later.
        waitThen(kDisabledExtraSeconds, [this, token] { refreshButton(token); });
    });
}

void InterstitialVideoManager::waitThen(double seconds, std::function<void()> next) {
    // The steps passed in hold a bare this, so the weak pointer has to be tested before next is
    // called.
    EachSecond::waitSeconds(seconds, [alive = std::weak_ptr<bool>(alive_), next = std::move(next)] {
        if (!alive.expired()) next();
    });
}

}  // namespace bw
