/*
 * Implements the energy flow's outside needs by forwarding to the tutorials, the rewarded-video
 * viewer, the sales route and the log. The object holds no state of its own, and one static
 * instance is installed for the process.
 */
#include "app/composition/energy_route_services_bridge.h"

#include <fmt/format.h>

#include <memory>

#include "app/composition/game_tutorials.h"
#include "game/economy/energy/energy_manager.h"
#include "platform/engine/log.h"
#include "screens/economy/sales/sale_info.h"
#include "screens/sales/sales_route.h"
#include "services/ads/game_rewarded_video.h"
#include "shell/routes/mini_route_params.h"

namespace bw {

namespace {

// Sent with the opened pop-up while unlimited energy runs.
constexpr std::int32_t kUnlimitedEnergyParameter = -100;

}  // namespace

void EnergyRouteServicesBridge::install() {
    // Owned by the composition root for the process.
    static EnergyRouteServicesBridge services;
    EnergyRouteServices::install(&services);
}

IFreeEnergyTutorial* EnergyRouteServicesBridge::freeEnergyTutorial() {
    return GameTutorials::freeEnergyTutorial();
}

// The amount and the current event go into the referer that describes the video, and the callback
// is handed to the viewer, which receives the outcome handling entirely.
void EnergyRouteServicesBridge::showRewardedVideo(std::int32_t amount,
                                                  const std::optional<InGameEventInfo>& currentEvent,
                                                  std::function<void(bool)> callback) {
    GameRewardedVideo::Viewer().showVideoAndLoadNextRoute(
        GameRewardedVideo::createReferer(VideoAdReferrer::Energy, "energy", amount, currentEvent), std::move(callback));
}

void EnergyRouteServicesBridge::startEnergySale(GameScene* /*scene*/, CallbackVoid ended) {
    auto args = std::make_shared<MiniRouteParams>();
    args->forcedStartEnergySale = true;
    // The route takes the parameters by reference, so the callback captures the shared pointer to
    // keep them alive for as long as the callback itself exists. An empty ended is tolerated.
    SalesRoute::tryToStartConcreteSale(SaleType::EnergySale, *args, [args, ended = std::move(ended)] {
        if (ended) ended();
    });
}

void EnergyRouteServicesBridge::logOpenEnergyPopUp() {
    EnergyManager& energy = EnergyManager::Instance();
    // During unlimited energy the line reads energy=-100 in place of the real amount.
    const std::int32_t amount = energy.isUnlimitedEnergy() ? kUnlimitedEnergyParameter : energy.energyAmount().value();
    engine::Log::log(fmt::format("[Analytics] Open Energy PopUp energy={}", amount));
}

}  // namespace bw
