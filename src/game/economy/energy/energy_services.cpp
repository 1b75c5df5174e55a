#include "game/economy/energy/energy_services.h"

#include <fmt/format.h>

#include "config/remote/remote_config.h"
#include "core/runtime/current_slot.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

constexpr std::int64_t kMillisecondsPerMinute = 60'000;

class RemotePolicyServices final : public IEnergyServices {
public:
    std::int64_t energyVideoInterval() const override {
        return std::int64_t{RemoteConfig::getInt("energy", "rv.new.interval", 15)} * kMillisecondsPerMinute;
    }
    std::int32_t energyVideoMaxSteps() const override { return RemoteConfig::getInt("energy", "rv.new.maxSteps", 2); }
    void scheduleNotification(std::string_view category, std::int32_t repeatTimes, std::int64_t firstPushInterval,
                              std::int64_t repeatInterval) override {
        engine::Log::log(fmt::format("[Energy] notification \"{}\" asked: {} times, first in {} ms, every {} ms",
                                     category, repeatTimes, firstPushInterval, repeatInterval));
    }
    void cancelNotification(std::string_view category) override {
        engine::Log::log(fmt::format("[Energy] notification \"{}\" cancelled", category));
    }
};

using ServicesSlot = CurrentSlot<IEnergyServices, RemotePolicyServices>;

}  // namespace

IEnergyServices& EnergyServices::current() {
    return ServicesSlot::current();
}

void EnergyServices::install(IEnergyServices* services) {
    ServicesSlot::install(services);
}

}  // namespace bw
