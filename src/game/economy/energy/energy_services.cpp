/*
 * Supplies the energy rules and notification calls that EnergyManager relies on, through one
 * replaceable object. The default implementation asks the remote configuration on each call and
 * keeps no copy, so callers should not expect two calls to agree.
 */
#include "game/economy/energy/energy_services.h"

#include <fmt/format.h>

#include "config/remote/remote_config.h"
#include "core/runtime/current_slot.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

constexpr std::int64_t kMillisecondsPerMinute = 60'000;

using ServicesSlot = CurrentSlot<IEnergyServices, RemotePolicyEnergyServices>;

}  // namespace

std::int64_t RemotePolicyEnergyServices::energyVideoInterval() const {
    // Widened before multiplying, as 32 bits would overflow above 35,791 minutes. The default of
    // 15 gives 900,000 ms.
    return std::int64_t{RemoteConfig::getInt("energy", "rv.new.interval", 15)} * kMillisecondsPerMinute;
}

std::int32_t RemotePolicyEnergyServices::energyVideoMaxSteps() const {
    // With the default of 2, planNextEnergyForVideo alternates between steps 0 and 1; a value of 1
    // or less keeps it at 0.
    return RemoteConfig::getInt("energy", "rv.new.maxSteps", 2);
}

void RemotePolicyEnergyServices::scheduleNotification(std::string_view category, std::int32_t repeatTimes,
                                                      std::int64_t firstPushInterval, std::int64_t repeatInterval) {
    engine::Log::log(fmt::format("[Energy] notification \"{}\" asked: {} times, first in {} ms, every {} ms", category,
                                 repeatTimes, firstPushInterval, repeatInterval));
}

void RemotePolicyEnergyServices::cancelNotification(std::string_view category) {
    engine::Log::log(fmt::format("[Energy] notification \"{}\" cancelled", category));
}

IEnergyServices& EnergyServices::current() {
    return ServicesSlot::current();
}

void EnergyServices::install(IEnergyServices* services) {
    ServicesSlot::install(services);
}

}  // namespace bw
