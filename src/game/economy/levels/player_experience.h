#pragma once

#include <cstdint>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// The player's level and the experience gathered toward its requirement: {"level", "experience"}, both
// always written; a missing key reads as 0.
class PlayerExperience : public JSONSupport {
public:
    PlayerExperience() = default;
    PlayerExperience(std::int32_t level, std::int32_t experience) : level(level), experience(experience) {}

    std::int32_t level = 0;
    std::int32_t experience = 0;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
    bool operator==(const PlayerExperience& other) const {
        return level == other.level && experience == other.experience;
    }
};

}  // namespace bw
