/*
 * Builds clock texts by integer division and duration texts from the parts that splitDuration
 * returns, with the unit letters translated. The duration texts raise a negative input to 0 first,
 * while the clock texts take it as it is. Fractions of a second are dropped.
 */
#include "core/time/time_format_ms.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "core/translation/translation.h"

namespace bw {
namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;

struct DurationParts {
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

DurationParts splitDuration(std::int64_t ms) {
    // Days are not limited; the other parts are what is left below the next larger unit. 93784000
    // ms gives 1 day, 2 hours, 3 minutes and 4 seconds.
    return {ms / kMsPerDay, ms / kMsPerHour % 24, ms / kMsPerMinute % 60, ms / kMsPerSecond % 60};
}

// The number followed by its translated unit letter.
std::string component(std::int64_t value, std::string_view unit) {
    return fmt::format("{}{}", value, Translation::_(unit));
}

std::string components(std::int64_t first, std::string_view firstUnit, std::int64_t second,
                       std::string_view secondUnit) {
    return component(first, firstUnit) + " " + component(second, secondUnit);
}

}  // namespace

std::string TimeFormatMS::formatDigit(std::int64_t value) {
    return value <= 9 ? fmt::format("0{}", value) : fmt::format("{}", value);
}

std::string TimeFormatMS::secondsToTime(std::int64_t total_seconds, bool show_hours) {
    const std::int64_t hours = total_seconds / 3600;
    // Takes the whole hours out of the total minutes: 3725 seconds are 62 minutes, less 60, which
    // leaves 2 and reads "01:02:05".
    const std::int64_t minutes = total_seconds / 60 - hours * 60;
    const std::int64_t seconds = total_seconds % 60;
    // From an hour on the hours must show, because the minutes hold only the remainder: 3600
    // seconds would otherwise read "00:00".
    if (show_hours || total_seconds >= 3600 || total_seconds <= -3600) {
        return formatDigit(hours) + ":" + formatDigit(minutes) + ":" + formatDigit(seconds);
    }
    return formatDigit(minutes) + ":" + formatDigit(seconds);
}

std::string TimeFormatMS::millisecondsToTime(std::int64_t total_milliseconds, bool show_hours) {
    return secondsToTime(total_milliseconds / kMsPerSecond, show_hours);
}

std::string TimeFormatMS::formatTime(std::int64_t totalMilliseconds) {
    const std::int64_t ms = std::max<std::int64_t>(totalMilliseconds, 0);
    const auto [days, hours, minutes, seconds] = splitDuration(ms);
    if (ms < kMsPerDay) {
        // Seconds are left out once there is an hour, and a zero second unit is dropped: 7500000
        // ms reads "2h 5m", and an hour and 30 seconds reads "1h".
        if (hours != 0) return minutes != 0 ? components(hours, "h", minutes, "m") : component(hours, "h");
        if (minutes != 0) return seconds != 0 ? components(minutes, "m", seconds, "s") : component(minutes, "m");
        return component(seconds, "s");
    }
    if (hours != 0) return components(days, "d", hours, "h");
    // With a single day, one day less would leave "0d", so the hours stand alone.
    if (ms < 2 * kMsPerDay) return component(24, "h");
    // Minutes do not count here: 3 days and 30 minutes read "2d 24h".
    return components(days - 1, "d", 24, "h");
}

std::string TimeFormatMS::formatTimeSingleComponent(std::int64_t totalMilliseconds) {
    const std::int64_t ms = std::max<std::int64_t>(totalMilliseconds, 0);
    const auto [days, hours, minutes, seconds] = splitDuration(ms);
    // The smaller units are cut, not rounded: 47 hours read "1d".
    if (ms >= kMsPerDay) return component(days, "d");
    if (hours != 0) return component(hours, "h");
    if (minutes != 0) return component(minutes, "m");
    return component(seconds, "s");
}

}  // namespace bw
