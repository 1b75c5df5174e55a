/*
 * Converts one stored board to and from its three-key object, carrying the board's own JSON
 * through without looking inside.
 */
#include "server/player/player_merge_table.h"

#include "core/json/json_extensions.h"

namespace bw {

void PlayerMergeTable::fromJSON(const JSONObject& obj) {
    // A missing id becomes an empty string and a missing table an empty object; toJSON then writes
    // those defaults out.
    tableId = obj.getString("id").value_or("");
    revisionId = JsonExtensions::getGuid(obj, "revisionId");
    table = obj.getObject("table").value_or(JSONObject());
}

JSONObject PlayerMergeTable::toJSON() const {
    JSONObject obj;
    obj.set("id", tableId);
    JsonExtensions::set(obj, "revisionId", revisionId);
    obj.set("table", table);
    return obj;
}

}  // namespace bw
