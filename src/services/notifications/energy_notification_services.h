#pragma once

#include "game/economy/energy/energy_services.h"

namespace bw {

// Energy's notification requests reach PushNotificationsManager; the policy stays the remote configuration's.
class EnergyNotificationServices final : public RemotePolicyEnergyServices {
public:
    // "fullEnergy" and "halfEnergy" with the caller's timing; another category is logged as an error.
    void scheduleNotification(std::string_view category, std::int32_t repeatTimes, std::int64_t firstPushInterval,
                              std::int64_t repeatInterval) override;
    void cancelNotification(std::string_view category) override;
};

}  // namespace bw
