#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/time/backend_time.h"
#include "services/notifications/notification_content.h"

namespace bw {

// One category's plan: its contents, the first notification's time, how many there are and how far apart:
// {"pushTypeId", "contents", "nextPushUTC" (server milliseconds), "repeat", "repeatInterval" (milliseconds)}.
struct PushNotification : JSONSupport {
    std::string pushTypeId;
    std::vector<NotificationContent> contents;
    BackendTime nextPushUTC = BackendTime::Unknown();
    std::int32_t repeat = 0;
    std::int64_t repeatInterval = 0;

    PushNotification() = default;
    PushNotification(std::string typeId, std::vector<NotificationContent> pushContents)
        : pushTypeId(std::move(typeId)), contents(std::move(pushContents)) {}

    void addContent(NotificationContent content) { contents.push_back(std::move(content)); }
    void setSchedule(BackendTime timestamp, std::int32_t repeatCount, std::int64_t interval) {
        nextPushUTC = timestamp;
        repeat = repeatCount;
        repeatInterval = interval;
    }

    JSONObject toJSON() const override;
    // "repeatInterval" is read as the 64-bit value it was written as.
    void fromJSON(const JSONObject& json) override;
};

}  // namespace bw
