/*
 * Offers a debug button, while the parent is playing, whose press is logged and passed to the ads
 * facade.
 */
#include "services/ads/app_lovin_game_test.h"

#include "platform/engine/log.h"
#include "services/ads/rewarded_ads.h"

namespace bw {

bool AppLovinGameTest::isActive() const {
    return parent().isPlaying();
}

void AppLovinGameTest::drawWidget() {
    if (!Button("Show MAX Debugger")) return;
    engine::Log::log("Show MAX Debugger");
    RewardedAds::current().enableDebug();
}

}  // namespace bw
