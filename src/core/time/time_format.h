#pragma once

#include <cstdint>
#include <string>

namespace bw {

// The formats of TimeFormatMS on 32-bit whole seconds.
class TimeFormat {
public:
    static std::string formatDigit(std::int32_t value);
    static std::string secondsToTime(std::int32_t total_seconds, bool show_hours = false);
    static std::string formatTime(std::int32_t totalSeconds);
    static std::string formatTimeSingleComponent(std::int32_t totalSeconds);
};

}  // namespace bw
