/*
 * Writes and reads a cloud lock under two JSON keys; a missing "lockId" becomes an empty text.
 */
#include "game/content/tasks/ser_cloud_lock.h"

namespace bw {

JSONObject SerCloudLock::toJSON() const {
    JSONObject obj;
    obj.set("lockId", lockId);
    obj.set("minLevel", minLevel);
    return obj;
}

void SerCloudLock::fromJSON(const JSONObject& obj) {
    lockId = obj.getString("lockId").value_or("");
    minLevel = obj.getInt("minLevel");
}

}  // namespace bw
