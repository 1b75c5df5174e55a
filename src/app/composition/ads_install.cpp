#include "app/composition/ads_install.h"

#include "config/game_config.h"
#include "services/ads/ads_app_lovin.h"
#include "services/ads/interstitial_manager.h"
#include "services/ads/rewarded_ads.h"
#include "services/ads/rewarded_video_manager.h"
#include "shell/entry/start_up_services.h"

namespace bw {

void installAds() {
    StartUpServices& startUp = StartUpServices::current();
    startUp.configureRewardedVideo = [] {
        const RewardedAdsSettings settings = GameConfig::RewardedAdsId();
        RewardedAds& ads = RewardedAds::current();
        ads.setConfig(AdsAppLovin::create(settings.sdkKey, settings.rewardedAdUnitId,
                                          settings.interstitialAdUnitId.value_or(""), settings.privacyPolicyUrl,
                                          settings.termsOfServiceUrl));
        ads.setRewardedVideoEnabled(true);
    };
    startUp.initAdNetwork = [](CallbackVoid answered) { RewardedAds::current().initAndWait(std::move(answered)); };
    startUp.steps["RewardedVideoManager.preloadVideoTaskV2"] = [] {
        return RewardedVideoManager::preloadVideoTaskV2(true);
    };
    startUp.steps["InterstitialManagerInit"] = &InterstitialManager::getRewardedAdsTask;
    startUp.steps["InterstitialManager.getFirstLoadingTask"] = &InterstitialManager::getFirstLoadingTask;
}

}  // namespace bw
