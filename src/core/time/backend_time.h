#pragma once

#include <compare>
#include <cstdint>

#include "core/time/time_utils_ms.h"

namespace bw {

// A timestamp in milliseconds since 1970 on the game server's clock or on the device's, 0 meaning unknown.
// Values compare, add and subtract on the server clock whatever their modes. Converting between the clocks
// while game time is not valid logs an error and uses the current offset all the same.
class BackendTime {
public:
    enum class TimeMode { BackendTime = 0, DeviceTime = 1 };

    constexpr BackendTime() = default;
    constexpr BackendTime(TimeMode mode, std::int64_t timestamp) : timestamp_(timestamp), mode_(mode) {}

    static constexpr BackendTime Unknown() { return {}; }
    // The device clock now, in device mode.
    static BackendTime Now();
    // Now on the server clock.
    static BackendTime BackendNow();
    static BackendTime createFromBackendTime(std::int64_t ms) { return {TimeMode::BackendTime, ms}; }
    static BackendTime createFromDeviceTime(UtcDateTime date);
    static BackendTime createFromDeviceTime(LocalDateTime date);

    std::int64_t timestamp() const { return timestamp_; }
    TimeMode mode() const { return mode_; }
    bool isTimeSet() const { return timestamp_ > 0; }
    static bool isTimeValid();

    std::int64_t asBackendTime() const;
    std::int64_t asDeviceTime() const;
    // The local date and time of asDeviceTime.
    LocalDateTime toDeviceDate() const;
    // The next local midnight after now, in device mode.
    static BackendTime deviceNextDayTime();

    // This minus other on the server clock, in milliseconds.
    std::int64_t timeSince(const BackendTime& other) const { return asBackendTime() - other.asBackendTime(); }

    // Server-mode times, clamped at 0.
    BackendTime operator+(std::int64_t ms) const;
    BackendTime operator-(std::int64_t ms) const;

    friend bool operator==(const BackendTime& a, const BackendTime& b) {
        return a.asBackendTime() == b.asBackendTime();
    }
    friend std::strong_ordering operator<=>(const BackendTime& a, const BackendTime& b) {
        return a.asBackendTime() <=> b.asBackendTime();
    }
    bool Equals(const BackendTime& other) const { return *this == other; }
    // Negative, zero or positive as this is before, at or after other.
    int CompareTo(const BackendTime& other) const;

    // Whether both are set and fall on the same local date.
    static bool isSameDeviceDay(const BackendTime& a, const BackendTime& b);

private:
    std::int64_t timestamp_ = 0;
    TimeMode mode_ = TimeMode::BackendTime;
};

}  // namespace bw
