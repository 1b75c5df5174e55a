/*
 * Writes a category's plan to JSON and reads it back under the same keys, which must change
 * together in both methods.
 */
#include "services/notifications/push_notification.h"

#include "core/json/json_array.h"

namespace bw {

JSONObject PushNotification::toJSON() const {
    JSONObject json;
    json.set("pushTypeId", pushTypeId);
    json.set("contents", JSONArray::toArray(contents));
    json.set("nextPushUTC", nextPushUTC.asBackendTime());
    json.set("repeat", repeat);
    json.set("repeatInterval", repeatInterval);
    return json;
}

// Each field is overwritten; a missing "pushTypeId" becomes an empty text. The time is read back
// through BackendTime, matching the form asBackendTime wrote.
void PushNotification::fromJSON(const JSONObject& json) {
    pushTypeId = json.getString("pushTypeId").value_or("");
    contents = JSONArray::read<NotificationContent>(json.getArray("contents"));
    nextPushUTC = BackendTime::createFromBackendTime(json.getLong("nextPushUTC"));
    repeat = json.getInt("repeat");
    repeatInterval = json.getLong("repeatInterval");
}

}  // namespace bw
