#pragma once

#include <cstdint>

#include "core/json/json_support.h"
#include "core/time/backend_time.h"

namespace bw {

// The player's part of the treasure-chest event: when the last event started, at which level, and whether its
// chest was received.
class PlayerTreasureChest : public JSONSupport {
public:
    static constexpr std::int32_t GIFT_RECEIVED_VALUE = 1;

    BackendTime eventStartDate;
    std::int32_t gift = 0;
    std::int32_t eventStartLevel = 0;

    void fromJSON(const JSONObject& obj) override;
    // The base's keys, then "eventStartDate" (server-clock milliseconds), "gift", "eventStartLevel".
    JSONObject toJSON() const override;
};

}  // namespace bw
