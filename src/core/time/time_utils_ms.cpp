/*
 * Reads the device clock and turns millisecond timestamps into dates and texts and back. DeviceNow
 * adds two adjustments to the clock, one stored and one held in memory, and BackendTime builds on
 * that sum. UTC dates carry the same count as the timestamp, while local dates pass through the
 * device clock's own conversions in both directions. TimeUtils::Now takes the clock without the
 * adjustments.
 */
#include "core/time/time_utils_ms.h"

#include <fmt/format.h>

#include <memory>

#include "core/storage/key_value_reader.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace bw {
namespace {

using std::chrono::milliseconds;

struct TimeUtilsState {
    bool backendTimeOnly = false;
    std::int64_t debugAdjustTime = 0;
    std::unique_ptr<KeyValueReaderInt> testTimeAdjustment;
};

TimeUtilsState& state() {
    static TimeUtilsState instance;  // Instance storage (core/runtime/singleton.h).
    return instance;
}

// The engine's clock; the operating system's when no engine runs.
const engine::DeviceClock& deviceClock() {
    static const engine::SystemDeviceClock systemClock;
    // Looked up on each call, so the source follows the engine as it comes and goes.
    const engine::Engine* engine = engine::Engine::tryCurrent();
    if (engine) return engine->deviceClock();
    return systemClock;
}

std::int64_t storedAdjustment() {
#ifdef BW_DEV_BUILD
    // Only development builds read the stored adjustment; elsewhere it counts as 0 whatever the
    // preferences hold.
    return TimeUtilsMS::testTimeAdjustment().value();
#else
    return 0;
#endif
}

struct LocalFields {
    std::chrono::year_month_day date;
    std::chrono::hh_mm_ss<milliseconds> time;
};

LocalFields localFields(std::int64_t timestampMilliseconds) {
    const LocalDateTime local = TimeUtilsMS::getLocalTime(timestampMilliseconds);
    // Rounding down to local midnight separates the date from the time of day. It also holds
    // before 1970, where cutting toward zero would pick the following day.
    const auto day = std::chrono::floor<std::chrono::days>(local);
    return {std::chrono::year_month_day(day), std::chrono::hh_mm_ss<milliseconds>(local - day)};
}

std::string dateText(const std::chrono::year_month_day& date) {
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

}  // namespace

std::int64_t TimeUtilsMS::DeviceNow() {
    // All three terms are milliseconds, so a stored adjustment of 1000 moves the time one second
    // ahead.
    return deviceClock().utcNowMs() + storedAdjustment() + state().debugAdjustTime;
}

std::int64_t TimeUtilsMS::Now() {
    // The flag only causes a logged exception; the caller still gets the time.
    if (state().backendTimeOnly) {
        engine::Log::exception("TimeUtilsMS.Now is forbidden use TimeUtilsMS.DeviceNow or BackendTime");
    }
    return DeviceNow();
}

bool TimeUtilsMS::BackendTimeOnly() {
    return state().backendTimeOnly;
}

void TimeUtilsMS::setBackendTimeOnly(bool value) {
    state().backendTimeOnly = value;
}

std::int64_t TimeUtilsMS::debugAdjustTime() {
    return state().debugAdjustTime;
}

void TimeUtilsMS::setDebugAdjustTime(std::int64_t ms) {
    state().debugAdjustTime = ms;
}

KeyValueReaderInt& TimeUtilsMS::testTimeAdjustment() {
    auto& reader = state().testTimeAdjustment;
    // Created on first use and then kept, so callers share one reader.
    if (!reader) reader = std::make_unique<KeyValueReaderInt>(std::string(kTimeAdjustmentKey));
    return *reader;
}

UtcDateTime TimeUtilsMS::timestampToDateTime(std::int64_t timestampMilliseconds) {
    return UtcDateTime(milliseconds(timestampMilliseconds));
}

LocalDateTime TimeUtilsMS::getLocalTime(std::int64_t timestampMilliseconds) {
    // The result counts local wall-clock milliseconds, so it has to return through the
    // LocalDateTime overload of getTime and must not be used as a timestamp directly.
    return LocalDateTime(milliseconds(deviceClock().toLocalMs(timestampMilliseconds)));
}

std::int64_t TimeUtilsMS::getTime(UtcDateTime date) {
    return date.time_since_epoch().count();
}

std::int64_t TimeUtilsMS::getTime(LocalDateTime date) {
    return deviceClock().toUtcMs(date.time_since_epoch().count());
}

std::int64_t TimeUtilsMS::hoursToMs(std::int32_t hours) {
    // Widened first, because 597 hours already make 2149200000 ms, more than 32 bits hold.
    return static_cast<std::int64_t>(hours) * 3'600'000;
}

std::string TimeUtilsMS::getDateString(std::int64_t timestampMilliseconds) {
    return dateText(localFields(timestampMilliseconds).date);
}

std::string TimeUtilsMS::getDateAndTimeString(std::int64_t timestampMilliseconds) {
    const LocalFields fields = localFields(timestampMilliseconds);
    // Milliseconds are dropped, so 23:59:59.999 still shows as 23:59:59 of the same date.
    return fmt::format("{} {:02}:{:02}:{:02}", dateText(fields.date), fields.time.hours().count(),
                       fields.time.minutes().count(), fields.time.seconds().count());
}

std::int32_t TimeUtils::Now() {
    return static_cast<std::int32_t>(deviceClock().utcNowMs() / 1000);
}

std::int64_t TimeUtils::getTime(UtcDateTime date) {
    // Integer division cuts toward zero: 1999 ms gives 1 and -1999 ms gives -1.
    return TimeUtilsMS::getTime(date) / 1000;
}

std::int64_t TimeUtils::getTime(LocalDateTime date) {
    return TimeUtilsMS::getTime(date) / 1000;
}

}  // namespace bw
