#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

// What energy asks of the monetization policy and of the local notifications. The services install their
// implementation at start-up; until then the policy is read from the remote configuration's "energy" section
// and notification requests are only logged.
class IEnergyServices {
public:
    virtual ~IEnergyServices() = default;

    // Milliseconds between two video series.
    virtual std::int64_t energyVideoInterval() const = 0;
    virtual std::int32_t energyVideoMaxSteps() const = 0;
    // Does nothing when that notification is already scheduled.
    virtual void scheduleNotification(std::string_view category, std::int32_t repeatTimes,
                                      std::int64_t firstPushInterval, std::int64_t repeatInterval) = 0;
    virtual void cancelNotification(std::string_view category) = 0;
};

// The policy from the remote configuration's "energy" section; notification requests are only logged.
class RemotePolicyEnergyServices : public IEnergyServices {
public:
    std::int64_t energyVideoInterval() const override;
    std::int32_t energyVideoMaxSteps() const override;
    void scheduleNotification(std::string_view category, std::int32_t repeatTimes, std::int64_t firstPushInterval,
                              std::int64_t repeatInterval) override;
    void cancelNotification(std::string_view category) override;
};

class EnergyServices {
public:
    static IEnergyServices& current();
    // Not owned. nullptr uninstalls.
    static void install(IEnergyServices* services);
};

}  // namespace bw
