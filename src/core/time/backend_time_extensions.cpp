/*
 * Stores times as server-clock numbers and works out local calendar moments. A device-mode value
 * is converted on its way out and comes back in server mode. The calendar helpers go the other
 * way: to the local date, then back to a device-mode time.
 */
#include "core/time/backend_time_extensions.h"

#include <chrono>

#include "core/json/json_object.h"
#include "core/storage/key_value.h"

namespace bw {
namespace {

using std::chrono::days;

LocalDateTime localMidnight(const BackendTime& time) {
    return std::chrono::floor<days>(time.toDeviceDate());
}

}  // namespace

BackendTime BackendTimeExtensions::getTime(const JSONObject& obj, std::string_view key) {
    return BackendTime::createFromBackendTime(obj.getLong(key));
}

void BackendTimeExtensions::set(JSONObject& obj, std::string_view key, const BackendTime& value) {
    obj.set(key, value.asBackendTime());
}

BackendTime BackendTimeExtensions::readTime(const std::string& field) {
    return BackendTime::createFromBackendTime(KeyValue::readLong(field, 0));
}

BackendTime BackendTimeExtensions::writeTime(const std::string& field, const BackendTime& time) {
    KeyValue::writeLong(field, time.asBackendTime());
    // Hands back the argument in its own mode, not the converted form that was stored.
    return time;
}

BackendTime BackendTimeExtensions::getDayStartTime(const BackendTime& time) {
    return BackendTime::createFromDeviceTime(localMidnight(time));
}

BackendTime BackendTimeExtensions::getDayTime(const BackendTime& time, std::int32_t hour, std::int32_t minute) {
    // Hour and minute are plain offsets from midnight, so hour 24 means the next date at 00.
    return BackendTime::createFromDeviceTime(localMidnight(time) + std::chrono::hours(hour) +
                                             std::chrono::minutes(minute));
}

BackendTime BackendTimeExtensions::pastDayOfWeekTime(const BackendTime& time, std::int32_t dayOfWeek) {
    LocalDateTime local = time.toDeviceDate();
    const std::chrono::weekday wanted(static_cast<unsigned>(dayOfWeek));
    // The time's own day is tried first, so a matching weekday returns the same date. From a
    // Wednesday with dayOfWeek 1, two steps back reach Monday.
    for (int step = 0; step < 7; ++step, local -= days(1)) {
        if (std::chrono::weekday(std::chrono::floor<days>(local)) == wanted) break;
    }
    return BackendTime::createFromDeviceTime(local);
}

}  // namespace bw
