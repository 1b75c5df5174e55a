/*
 * Keeps backend time as an offset from a replaceable device clock.
 */
#include "server/services/server_time.h"

#include <chrono>

namespace bw {

OffsetServerTime::OffsetServerTime(DeviceClock deviceClock) : deviceClock_(std::move(deviceClock)) {}

void OffsetServerTime::setBackendTime(std::int64_t backendTimeMs) {
    // Positive when the device is ahead: device 10000 and backend 9400 store 600.
    deviceMinusBackend_ = deviceNow() - backendTimeMs;
    valid_ = true;
}

OffsetServerTime::DeviceClock OffsetServerTime::systemDeviceClock() {
    return [] {
        using namespace std::chrono;
        // Milliseconds of wall-clock time, which shifts if the device's clock is changed.
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    };
}

}  // namespace bw
