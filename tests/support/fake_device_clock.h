#pragma once

#include "platform/engine/device_clock.h"

#include <cstdint>

namespace bw::test {

// A device clock that moves only when told to. Starts at 2024-01-01 00:00:00 UTC unless told otherwise, in a
// UTC zone.
class FakeDeviceClock : public engine::DeviceClock {
public:
    static constexpr std::int64_t kStartUtcMs = 1'704'067'200'000;

    explicit FakeDeviceClock(std::int64_t startUtcMs = kStartUtcMs) : utcMicros_(startUtcMs * 1000) {}

    std::int64_t utcNowMs() const override { return utcMicros_ / 1000; }
    std::int64_t steadyMs() const override { return steadyMicros_ / 1000; }
    int zoneOffsetMinutes(std::int64_t) const override { return zoneOffsetMinutes_; }

    void setUtcMs(std::int64_t utcMs) { utcMicros_ = utcMs * 1000; }
    void setZoneOffsetMinutes(int minutes) { zoneOffsetMinutes_ = minutes; }
    // Moves both the wall clock and the steady clock forward.
    void advanceSeconds(double seconds);
    // Moves only the wall clock (the device's time being changed by hand); may go back.
    void shiftWallClockMs(std::int64_t ms) { utcMicros_ += ms * 1000; }

private:
    std::int64_t utcMicros_;
    std::int64_t steadyMicros_ = 0;
    int zoneOffsetMinutes_ = 0;
};

}  // namespace bw::test
