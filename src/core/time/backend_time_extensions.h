#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/backend_time.h"

namespace bw {

class JSONObject;

// Stored forms of times (server-clock milliseconds, 0 for unknown) and local-calendar helpers.
class BackendTimeExtensions {
public:
    static BackendTime getTime(const JSONObject& obj, std::string_view key);
    static void set(JSONObject& obj, std::string_view key, const BackendTime& value);

    // Through the prefixed preferences (KeyValue).
    static BackendTime readTime(const std::string& field);
    static BackendTime writeTime(const std::string& field, const BackendTime& time);

    // Local midnight of the time's local date, in device mode.
    static BackendTime getDayStartTime(const BackendTime& time);
    // The time's local date at hour:minute:00, in device mode.
    static BackendTime getDayTime(const BackendTime& time, std::int32_t hour, std::int32_t minute);
    // The latest moment at or before the time, at the same local clock time, whose local weekday is dayOfWeek
    // (Sunday 0 to Saturday 6), in device mode.
    static BackendTime pastDayOfWeekTime(const BackendTime& time, std::int32_t dayOfWeek);
};

}  // namespace bw
