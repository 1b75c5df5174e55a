#pragma once

#include <cstdint>

namespace bw {

// The factories' shared rules: a travel event starts only while its story link is open, and not before the
// interval of the remote configuration section "travelEvent" has passed since the last one ended.
struct TravelWorldEventRules {
    static constexpr const char* CONFIG_KEY = "travelEvent";

    // Milliseconds: "acceleratedIntervalHours" below "acceleratedMinTasksTillEnd" remaining story tasks, else
    // "normalIntervalHours".
    static std::int64_t minInterval(std::int32_t remainingMapTasks);
    // Of the main world now.
    static std::int64_t minInterval();
    static bool canStart();
};

}  // namespace bw
