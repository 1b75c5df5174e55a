#pragma once

#include "game/economy/energy/energy_route_services.h"

namespace bw {

// The energy flow's videos from the game's rewarded-video viewer and its free-energy lesson from the
// tutorials. The energy sale is not built yet: it ends at once.
class EnergyRouteServicesBridge final : public IEnergyRouteServices {
public:
    // Installs the process's one instance.
    static void install();

    IFreeEnergyTutorial* freeEnergyTutorial() override;
    void showRewardedVideo(std::int32_t amount, const std::optional<InGameEventInfo>& currentEvent,
                           std::function<void(bool)> callback) override;
    void startEnergySale(GameScene* scene, CallbackVoid ended) override;
    void logOpenEnergyPopUp() override;
};

}  // namespace bw
