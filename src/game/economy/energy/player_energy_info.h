#pragma once

#include <cstdint>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/time/backend_time.h"

namespace bw {

// The energy state of the merge part ("energyInfo"). Every key is always written; times as server-clock
// milliseconds (0 for the unknown time) and read back as server-clock times; a missing key reads as 0.
class PlayerEnergyInfo : public JSONSupport {
public:
    // Energy as of the last fold-in of regeneration; may exceed the capacity.
    std::int32_t energy = 0;
    // Unknown while energy is at or above the capacity.
    BackendTime nextEnergyTime;
    // Paid refills still counting toward the refill price.
    std::int32_t energyRefillStep = 0;
    std::int32_t energyVideoRefillStep = 0;
    // Start of the running step-forgiveness clock.
    BackendTime lastRefillTime;
    // When the last video refill was granted (stored as "nextEnergyForVideoTime").
    BackendTime lastEnergyForVideoTime;
    BackendTime unlimitedEnergyStart;
    std::int64_t unlimitedEnergyDuration = 0;
    // Granted by rewards and not yet taken into the state; the game server's alone.
    std::int32_t boughtEnergy = 0;
    std::int64_t boughtEnergyTime = 0;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
    bool operator==(const PlayerEnergyInfo& other) const;
};

}  // namespace bw
