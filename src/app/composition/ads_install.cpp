/*
 * Connects the ad classes to the game's start-up by filling hooks in StartUpServices. installAds
 * itself only stores callables: settings are read, the network is initialised and videos are
 * preloaded when start-up invokes them. A development build can also add an interstitial loading
 * task to ManagerLoadingServices, behind a registration switch that is read once, at install time.
 */
#include "app/composition/ads_install.h"

#include "config/dev_registrations.h"
#include "config/game_config.h"
#include "services/ads/ads_app_lovin.h"
#include "services/ads/interstitial_manager.h"
#include "services/ads/interstitial_video_manager.h"
#include "services/ads/rewarded_ads.h"
#include "services/ads/rewarded_video_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shell/entry/start_up_services.h"
#include "shell/managers/manager_loading_services.h"

namespace bw {

namespace {

#if BW_DEV_BUILD
// The framework's interstitial layer as a development build sets it up: the start-up initialises the network and
// the interstitial events go to the game's analytics.
InterstitialVideoConfig developmentInterstitialConfig() {
    InterstitialVideoConfig config;
    config.manualInit = true;
    config.analytics = [](VideoAdAnalyticsEvent event, const InterstitialVideoAnalyticsParameters&) {
        using Action = AnalyticsManager::RewardedVideoAction;
        // Start, Click and Finish map by name, and any other event is reported as Cancel, so an
        // event added to the enum also counts as a cancel until it gets its own branch.
        const Action action = event == VideoAdAnalyticsEvent::Start    ? Action::Start
                              : event == VideoAdAnalyticsEvent::Click  ? Action::Click
                              : event == VideoAdAnalyticsEvent::Finish ? Action::Finish
                                                                       : Action::Cancel;
        AnalyticsManager::logInterstitialVideo(action);
    };
    return config;
}
#endif

}  // namespace

void installAds() {
    StartUpServices& startUp = StartUpServices::current();
    startUp.configureRewardedVideo = [] {
        // The settings are fetched inside the hook, so they reflect GameConfig at the moment
        // start-up runs it. The interstitial unit is optional, and a missing one is passed on as
        // an empty string.
        const RewardedAdsSettings settings = GameConfig::RewardedAdsId();
        RewardedAds& ads = RewardedAds::current();
        ads.setConfig(AdsAppLovin::create(settings.sdkKey, settings.rewardedAdUnitId,
                                          settings.interstitialAdUnitId.value_or(""), settings.privacyPolicyUrl,
                                          settings.termsOfServiceUrl));
        ads.setRewardedVideoEnabled(true);
    };
    startUp.initAdNetwork = [](CallbackVoid answered) { RewardedAds::current().initAndWait(std::move(answered)); };
    // The string keys identify the steps, so they must match the names that start-up looks up.
    startUp.steps["RewardedVideoManager.preloadVideoTaskV2"] = [] {
        return RewardedVideoManager::preloadVideoTaskV2(true);
    };
    startUp.steps["InterstitialManagerInit"] = &InterstitialManager::getRewardedAdsTask;
    startUp.steps["InterstitialManager.getFirstLoadingTask"] = &InterstitialManager::getFirstLoadingTask;
#if BW_DEV_BUILD
    if (DevRegistrations::interstitialVideos()) {
        // The configuration is built anew for each call of the task.
        ManagerLoadingServices::current().interstitialVideoLoadingTask = [](std::shared_ptr<ITesselGameApi> api) {
            return InterstitialVideoManager::getLoadingTask(std::move(api), developmentInterstitialConfig());
        };
    }
#endif
}

}  // namespace bw
