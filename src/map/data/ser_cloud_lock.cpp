/*
 * Reads and writes a cloud lock under the same two JSON keys; a missing lock id becomes an empty
 * string.
 */
#include "map/data/ser_cloud_lock.h"

namespace bw {

void SerCloudLock::fromJSON(const JSONObject& obj) {
    lockId = obj.getString("lockId").value_or("");
    minLevel = obj.getInt("minLevel");
}

JSONObject SerCloudLock::toJSON() const {
    JSONObject obj;
    obj.set("lockId", lockId);
    obj.set("minLevel", static_cast<std::int32_t>(minLevel));
    return obj;
}

}  // namespace bw
