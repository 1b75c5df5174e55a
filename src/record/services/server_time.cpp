/*
 * Derives server time from a device clock and one stored offset.
 */
#include "record/services/server_time.h"

#include "core/time/time_utils_ms.h"

namespace bw {

OffsetServerTime::OffsetServerTime(DeviceClock deviceClock) : deviceClock_(std::move(deviceClock)) {}

void OffsetServerTime::setBackendTime(std::int64_t backendTimeMs) {
    // With the device at 10,000 and the server at 9,400 the offset is 600, so at device time
    // 11,000 backendNow gives 10,400.
    deviceMinusBackend_ = deviceNow() - backendTimeMs;
    valid_ = true;
}

OffsetServerTime::DeviceClock OffsetServerTime::gameDeviceClock() {
    return [] { return TimeUtilsMS::DeviceNow(); };
}

}  // namespace bw
