#pragma once

#include <cstdint>

namespace bw::engine {

// The device's clocks: the wall clock in UTC milliseconds since 1970, a steady clock in milliseconds from an
// arbitrary start, and the device time zone. The engine holds one; tests put a settable one in its place.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;

    virtual std::int64_t utcNowMs() const = 0;
    virtual std::int64_t steadyMs() const = 0;
    // The device zone's offset from UTC at the instant `utcMs`, in minutes (east positive).
    virtual int zoneOffsetMinutes(std::int64_t utcMs) const = 0;

    std::int64_t toLocalMs(std::int64_t utcMs) const;
    // The UTC instant whose local time is `localMs` (the offset in force at that instant).
    std::int64_t toUtcMs(std::int64_t localMs) const;
    std::int64_t localNowMs() const { return toLocalMs(utcNowMs()); }
};

// The clocks of the operating system; the zone is the process's local time zone.
class SystemDeviceClock : public DeviceClock {
public:
    std::int64_t utcNowMs() const override;
    std::int64_t steadyMs() const override;
    int zoneOffsetMinutes(std::int64_t utcMs) const override;
};

}  // namespace bw::engine
