/*
 * Stores one task's chosen server id and its bought variants, and converts them to and from JSON.
 * The list keeps the order of purchase, which equality also compares.
 */
#include "game/content/worlds/completed_task.h"

#include <algorithm>

#include "core/json/json_extensions.h"

namespace bw {

void CompletedTask::markAsBought(std::int32_t decorId) {
    // Replaying the same purchase leaves the list unchanged. Duplicates already present in the
    // JSON are not removed.
    if (!isBought(decorId)) boughtDecors.push_back(decorId);
}

bool CompletedTask::isBought(std::int32_t decorId) const {
    return std::find(boughtDecors.begin(), boughtDecors.end(), decorId) != boughtDecors.end();
}

void CompletedTask::fromJSON(const JSONObject& obj) {
    taskId = obj.getInt("taskId");
    serverId = obj.getInt("serverId");
    boughtDecors = JsonExtensions::readArrayInt(obj, "boughtDecors");
}

JSONObject CompletedTask::toJSON() const {
    JSONObject obj;
    obj.set("taskId", taskId);
    obj.set("serverId", serverId);
    JsonExtensions::set(obj, "boughtDecors", boughtDecors);
    return obj;
}

}  // namespace bw
