#include "platform/engine/device_clock.h"

#include <chrono>
#include <ctime>

namespace bw::engine {
namespace {

constexpr std::int64_t kMsPerMinute = 60'000;

}  // namespace

std::int64_t DeviceClock::toLocalMs(std::int64_t utcMs) const {
    return utcMs + zoneOffsetMinutes(utcMs) * kMsPerMinute;
}

std::int64_t DeviceClock::toUtcMs(std::int64_t localMs) const {
    // Two passes settle on the offset in force at the result, also next to a daylight-saving change.
    std::int64_t guess = localMs - zoneOffsetMinutes(localMs) * kMsPerMinute;
    return localMs - zoneOffsetMinutes(guess) * kMsPerMinute;
}

std::int64_t SystemDeviceClock::utcNowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemDeviceClock::steadyMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int SystemDeviceClock::zoneOffsetMinutes(std::int64_t utcMs) const {
    std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace bw::engine
