#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace bw {

class KeyValueReaderInt;

// A UTC date and time, and a date and time on the device's local clock, to the millisecond.
using UtcDateTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

// The device clock in milliseconds since 1970 (UTC), read from the engine's injectable clock, with the
// developer adjustments.
class TimeUtilsMS {
public:
    static constexpr std::string_view kTimeAdjustmentKey = "debug.timeAdjustment";

    // UTC now plus the stored adjustment (development builds only) plus debugAdjustTime.
    static std::int64_t DeviceNow();
    // DeviceNow; once BackendTimeOnly is set, each use is logged as an exception first.
    static std::int64_t Now();

    static bool BackendTimeOnly();
    static void setBackendTimeOnly(bool value);
    // Milliseconds added to the device clock by the developer menu.
    static std::int64_t debugAdjustTime();
    static void setDebugAdjustTime(std::int64_t ms);
    // The stored adjustment in milliseconds, read once.
    static KeyValueReaderInt& testTimeAdjustment();

    static UtcDateTime timestampToDateTime(std::int64_t timestampMilliseconds);
    static LocalDateTime getLocalTime(std::int64_t timestampMilliseconds);
    static std::int64_t getTime(UtcDateTime date);
    // The local date and time converted to UTC with the device's time zone.
    static std::int64_t getTime(LocalDateTime date);
    static std::int64_t hoursToMs(std::int32_t hours);

    // The local date, "yyyy-MM-dd".
    static std::string getDateString(std::int64_t timestampMilliseconds);
    // The local date and time, "yyyy-MM-dd HH:mm:ss".
    static std::string getDateAndTimeString(std::int64_t timestampMilliseconds);
};

// The device clock in whole seconds.
class TimeUtils {
public:
    static std::int32_t Now();
    static std::int64_t getTime(UtcDateTime date);
    static std::int64_t getTime(LocalDateTime date);
};

}  // namespace bw
