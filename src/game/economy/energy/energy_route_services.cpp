#include "game/economy/energy/energy_route_services.h"

#include "core/runtime/current_slot.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

class NoEnergyRouteServices final : public IEnergyRouteServices {
public:
    IFreeEnergyTutorial* freeEnergyTutorial() override { return nullptr; }
    void showRewardedVideo(std::int32_t /*amount*/, const std::optional<InGameEventInfo>& /*currentEvent*/,
                           std::function<void(bool)> callback) override {
        engine::Log::log("[EnergyRoute] no video viewer installed");
        // The flow waits for this answer, so it must come even without a video. Calling an empty
        // std::function would throw, hence the check.
        if (callback) callback(false);
    }
    void startEnergySale(GameScene* /*scene*/, CallbackVoid ended) override {
        if (ended) ended();
    }
    void logOpenEnergyPopUp() override {}
};

using ServicesSlot = CurrentSlot<IEnergyRouteServices, NoEnergyRouteServices>;

}  // namespace

IEnergyRouteServices& EnergyRouteServices::current() {
    return ServicesSlot::current();
}

void EnergyRouteServices::install(IEnergyRouteServices* services) {
    ServicesSlot::install(services);
}

bool EnergyRouteServices::isInstalled() {
    // Asks for the installed pointer, since current() yields a usable object either way.
    return ServicesSlot::installed() != nullptr;
}

}  // namespace bw
