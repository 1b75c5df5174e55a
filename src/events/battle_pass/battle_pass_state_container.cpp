/*
 * Converts the two claim lists to and from JSON under the same two keys, so what toJSON writes
 * fromJSON can restore.
 */
#include "events/battle_pass/battle_pass_state_container.h"

namespace bw {

// Both lists are replaced, not appended to.
void BattlePassStateContainer::fromJSON(const JSONObject& obj) {
    battlePassButtonStatePassRoyale = JSONArray::readInt(obj.getArray(kRoyaleKey));
    battlePassButtonStatePassFree = JSONArray::readInt(obj.getArray(kFreeKey));
}

JSONObject BattlePassStateContainer::toJSON() const {
    JSONObject obj;
    obj.set(kRoyaleKey, JSONArray::toArray(battlePassButtonStatePassRoyale));
    obj.set(kFreeKey, JSONArray::toArray(battlePassButtonStatePassFree));
    return obj;
}

}  // namespace bw
