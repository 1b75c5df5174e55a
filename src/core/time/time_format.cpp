/*
 * Forwards to TimeFormatMS: digit and clock texts pass their number on unchanged, while duration
 * texts are first turned into milliseconds.
 */
#include "core/time/time_format.h"

#include "core/time/time_format_ms.h"

namespace bw {
namespace {

std::int64_t toMilliseconds(std::int32_t seconds) {
    // Widened before multiplying, because 2147484 seconds already make more milliseconds than 32
    // bits hold.
    return static_cast<std::int64_t>(seconds) * 1000;
}

}  // namespace

std::string TimeFormat::formatDigit(std::int32_t value) {
    return TimeFormatMS::formatDigit(value);
}

std::string TimeFormat::secondsToTime(std::int32_t total_seconds, bool show_hours) {
    return TimeFormatMS::secondsToTime(total_seconds, show_hours);
}

std::string TimeFormat::formatTime(std::int32_t totalSeconds) {
    return TimeFormatMS::formatTime(toMilliseconds(totalSeconds));
}

std::string TimeFormat::formatTimeSingleComponent(std::int32_t totalSeconds) {
    return TimeFormatMS::formatTimeSingleComponent(toMilliseconds(totalSeconds));
}

}  // namespace bw
