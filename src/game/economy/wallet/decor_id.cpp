/*
 * Reads and writes the id under the same three keys, so the two methods must change together; a
 * missing worldId becomes empty text.
 */
#include "game/economy/wallet/decor_id.h"

namespace bw {

void DecorId::fromJSON(const JSONObject& obj) {
    taskId = obj.getInt("taskId");
    serverId = obj.getInt("serverId");
    worldId = obj.getString("worldId").value_or("");
}

JSONObject DecorId::toJSON() const {
    JSONObject obj;
    obj.set("taskId", taskId);
    obj.set("serverId", serverId);
    obj.set("worldId", worldId);
    return obj;
}

}  // namespace bw
