#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/runtime/manager.h"
#include "economy/analytics/economy_analytics.h"
#include "economy/wallet/referer_category.h"

namespace bw {

// The player's energy. So far only its start-up step.
class EnergyManager : public Manager<EnergyManager> {
public:
    void init() override {}
    // Keeps nothing yet.
    void addEnergy(std::int32_t /*addedEnergy*/, RefererCategory /*category*/,
                   const std::optional<InGameEventInfo>& /*currentEvent*/, std::string_view /*productId*/) {}
};

}  // namespace bw
