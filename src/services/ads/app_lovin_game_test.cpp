#include "services/ads/app_lovin_game_test.h"

#include "platform/engine/log.h"
#include "services/ads/rewarded_ads.h"
#include "shell/loading_scene/load_game.h"

namespace bw {

bool AppLovinGameTest::isActive() const {
    return LoadGame::IsGameReady();
}

void AppLovinGameTest::drawWidget(debug_gui::GameTestCanvas& canvas) {
    if (!canvas.button("Show MAX Debugger")) return;
    engine::Log::log("Show MAX Debugger");
    RewardedAds::current().enableDebug();
}

}  // namespace bw
