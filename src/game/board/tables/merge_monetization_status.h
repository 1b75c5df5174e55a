#pragma once

#include <cstdint>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// The video counters of one period (a day or a log-in session). JSON {"rvSpeedUps", "rvUnlockedBubbles",
// "mergesOnLastRvBubble", "lastUpdate"}; absent keys read as 0.
class MergeMonetizationStatus : public JSONSupport {
public:
    // Refills skipped by video.
    std::int32_t rvSpeedUps = 0;
    // Bubbles opened by video.
    std::int32_t rvUnlockedBubbles = 0;
    // The player's merge count when the last video bubble was opened.
    std::int32_t mergesOnLastRvBubble = 0;
    // Game-server milliseconds; 0 is the unknown time.
    std::int64_t lastUpdate = 0;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
