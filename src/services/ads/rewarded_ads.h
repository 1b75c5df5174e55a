#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/callbacks/callback_types.h"
#include "core/json/json_object.h"
#include "platform/async/task.h"
#include "platform/net/steady_clock.h"
#include "services/ads/ad_type.h"
#include "services/ads/rewarded_ads_provider.h"

namespace bw {

// Every ad the game shows goes through here: one enable flag per kind, the network's one-time initialisation,
// whether an ad of a kind can be shown now, load requests, and one show at a time with the sound paused and the
// hang watchdog's breadcrumb naming the ad ("RewVid.st" … "RewVid.fn"). A show whose completion never comes ends
// unwatched after kShowTimeout of steady time. Made on first use over the native ad plug-in; tests install their
// own. Main thread only.
class RewardedAds {
public:
    // Seconds a positive availability answer is trusted without asking the plug-in again.
    static constexpr float MAX_SUCCESS_AVAILABILITY = 5.0f;
    static constexpr std::chrono::seconds kShowTimeout{120};

    explicit RewardedAds(std::unique_ptr<IRewardedAdsProvider> provider,
                         net::SteadyClock& clock = net::SteadyClock::system());
    ~RewardedAds();
    RewardedAds(const RewardedAds&) = delete;
    RewardedAds& operator=(const RewardedAds&) = delete;

    // The instance in use, made over the native ad plug-in when none is installed.
    static RewardedAds& current();
    // None drops the instance; the next current() makes a new one.
    static void install(std::unique_ptr<RewardedAds> ads);

    // Stores the configuration, then tries the initialisation.
    void setConfig(const JSONObject& config);
    void setConfig(const std::string& networkId);
    const JSONObject& config() const { return networkId_; }

    bool isRewardedVideoEnabled() const { return isRewardedVideoEnabled_; }
    void setRewardedVideoEnabled(bool enabled) { isRewardedVideoEnabled_ = enabled; }
    bool isInterstitialEnabled() const { return isInterstitialEnabled_; }
    void setInterstitialEnabled(bool enabled) { isInterstitialEnabled_ = enabled; }

    // Sends "init" once, as soon as a kind is enabled; before that it does nothing and may be called again.
    void performInit();
    // performInit, then calls back once the network counts as initialised (checked each frame; never while no
    // kind is enabled).
    void initAndWait(CallbackVoid initialised);
    bool isInitMade() const { return isInitMade_; }
    bool networkInitMade() const { return networkInitMade_; }
    // The plug-in runs no consent dialogue of its own.
    static bool hasConsentFlow() { return false; }

    bool canShow(AdType type);
    bool canShowRewarded() { return canShow(AdType::RewardedVideo); }
    bool canShowInterstitial() { return canShow(AdType::Interstitial); }
    bool isAdEnabled(AdType type) const;
    bool isAdAvailable(AdType type);
    // An ad is being shown (its completion is pending).
    bool isShowing() const { return bool(fnLastCallback_); }

    bool canLoadRewarded() { return canLoad(AdType::RewardedVideo); }
    bool canLoadInterstitial() { return canLoad(AdType::Interstitial); }
    void loadRewarded();
    void loadInterstitial();

    // One load request, then one check a second until an ad of the kind is ready or `maxWaitTime` seconds have
    // passed; then `callback` (when given). At once when one is ready.
    void waitUntilFillRate(AdType type, float maxWaitTime, CallbackVoid callback);

    void showVideo(CallbackSuccess callback, CallbackVoid onVideoClick = nullptr) {
        showAd(AdType::RewardedVideo, std::move(callback), std::move(onVideoClick));
    }
    void showInterstitial(CallbackSuccess callback, CallbackVoid onVideoClick = nullptr) {
        showAd(AdType::Interstitial, std::move(callback), std::move(onVideoClick));
    }
    // Completes once with whether the interstitial was watched to the end; false at once when none can be shown.
    async::Task<bool> showInterstitialAsync(CallbackVoid onVideoClick = nullptr);
    // `callback` hears once whether the ad was watched to the end; false at once, with nothing sent, when the ad
    // cannot be shown now.
    void showAd(AdType type, CallbackSuccess callback, CallbackVoid onClick);

    void enableDebug() { provider_->enableDebug(); }
    IRewardedAdsProvider& provider() { return *provider_; }

private:
    bool canLoad(AdType type);
    GenericCallback<bool> createCallback(CallbackSuccess originalCallback, const std::string& shortAdName);
    static void onBeforeAd(const std::string& shortAdName);
    static void onAfterAd(const std::string& shortAdName);
    void providerShow(AdType type);
    void lastCallback(bool success);
    void onVideoClick(bool success);
    void onInitMade() { networkInitMade_ = true; }
    void checkShowTimeout();
    void stopWatchingShow();
    void waitStep(AdType type, float maxWaitTime, double start, CallbackVoid callback);

    std::unique_ptr<IRewardedAdsProvider> provider_;
    net::SteadyClock& clock_;
    bool isInitMade_ = false;
    bool isRewardedVideoEnabled_ = false;
    bool isInterstitialEnabled_ = false;
    JSONObject networkId_;
    // The game clock (seconds since start) of the plug-in's last positive answer, by kind.
    std::map<AdType, double> lastSuccessAvailability_;
    GenericCallback<bool> fnLastCallback_;
    GenericCallback<bool> fnLastVideoClickCallback_;
    bool networkInitMade_ = false;
    std::optional<net::SteadyClock::TimePoint> showDeadline_;
    // Removes the per-frame check of the deadline.
    std::function<void()> stopShowWatch_;
    // Expires with this instance, so that a wait step scheduled before finds nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bw
