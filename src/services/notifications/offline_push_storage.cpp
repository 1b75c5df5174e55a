/*
 * Keeps scheduled ids grouped by category and converts them to and from JSON; both directions must
 * use the same key names, or ids saved by an earlier run are lost to cancelling.
 */
#include "services/notifications/offline_push_storage.h"

#include <algorithm>

#include "core/json/json_array.h"

namespace bw {

JSONObject OfflinePushScheduledPush::toJSON() const {
    JSONObject json;
    json.set("pushCategory", pushCategory);
    json.set("pushIds", JSONArray::toArray(pushIds));
    return json;
}

void OfflinePushScheduledPush::fromJSON(const JSONObject& json) {
    pushCategory = json.getString("pushCategory").value_or("");
    pushIds = JSONArray::readString(json.getArray("pushIds"));
}

// A linear search by category. An append may move the vector's storage, so a reference from an
// earlier call must not be used after the next one.
OfflinePushScheduledPush& OfflinePushStorage::getOrCreate(const PushId& id) {
    const auto found = std::find_if(pushes.begin(), pushes.end(), [&id](const OfflinePushScheduledPush& entry) {
        return entry.pushCategory == id.pushCategory;
    });
    if (found != pushes.end()) return *found;
    OfflinePushScheduledPush& added = pushes.emplace_back();
    added.pushCategory = id.pushCategory;
    return added;
}

JSONObject OfflinePushStorage::toJSON() const {
    JSONObject json;
    json.set("pushes", JSONArray::toArray(pushes));
    return json;
}

void OfflinePushStorage::fromJSON(const JSONObject& json) {
    pushes = JSONArray::read<OfflinePushScheduledPush>(json.getArray("pushes"));
}

}  // namespace bw
