/*
 * Converts a player's merge table to JSON and back; both directions share the key constants, so
 * saved data depends on their spelling.
 */
#include "board/model/player_merge_table.h"

#include "core/json/json_extensions.h"

namespace bw {

namespace {

constexpr const char* kIdKey = "id";
constexpr const char* kRevisionIdKey = "revisionId";
constexpr const char* kTableKey = "table";

}  // namespace

JSONObject PlayerMergeTable::toJSON() const {
    JSONObject obj;
    obj.set(kIdKey, tableId);
    JsonExtensions::set(obj, kRevisionIdKey, revisionId);
    obj.set(kTableKey, table.toJSON());
    return obj;
}

void PlayerMergeTable::fromJSON(const JSONObject& obj) {
    // When getString finds no id, the table gets an empty one instead of failing.
    tableId = obj.getString(kIdKey).value_or("");
    revisionId = JsonExtensions::getGuid(obj, kRevisionIdKey);
    table = JsonExtensions::readKey<MergeTable>(obj, kTableKey);
}

}  // namespace bw
