#pragma once

#include <cstdint>
#include <string>

namespace bw {

// Clock and duration texts of countdowns. The unit letters "d", "h", "m" and "s" are translation keys.
class TimeFormatMS {
public:
    // The decimal text, with "0" in front of values of 9 or less.
    static std::string formatDigit(std::int64_t value);

    // "hh:mm:ss" when show_hours is set or the duration is an hour or more either way, else "mm:ss"; hours
    // are not limited to two digits.
    static std::string secondsToTime(std::int64_t total_seconds, bool show_hours = false);
    static std::string millisecondsToTime(std::int64_t total_milliseconds, bool show_hours = false);

    // A duration in at most two units ("2h 5m", "59s", "1d 1h"); whole days without hours read one day less
    // and 24h ("24h", "2d 24h"). A negative duration counts as 0.
    static std::string formatTime(std::int64_t totalMilliseconds);
    // A duration in its largest non-zero unit ("1d", "23h", "2m", "0s").
    static std::string formatTimeSingleComponent(std::int64_t totalMilliseconds);
};

}  // namespace bw
