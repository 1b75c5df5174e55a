/*
 * Reads and rebuilds stored boards at the JSON level. The text and flag readers turn a member of
 * the wrong kind into a default instead of throwing. Changes go through withMember, which copies
 * one object level, so a new pending list means a new table object inside a new board object.
 */
#include "game/board/tables/stored_board_json.h"

#include "core/json/json_conversion.h"
#include "game/board/model/merge_items_catalogue.h"

namespace bw {

std::string StoredBoardJson::readText(const JSONObject& obj, std::string_view key) {
    try {
        return obj.getString(key).value_or("");
    } catch (const JsonConversionError&) {
        return "";
    }
}

bool StoredBoardJson::readFlag(const JSONObject& obj, std::string_view key) {
    try {
        return obj.getBool(key);
    } catch (const JsonConversionError&) {
        return false;
    }
}

std::string StoredBoardJson::tableId(const JSONObject& storedBoard) {
    return readText(storedBoard, kIdKey);
}

JSONArray StoredBoardJson::pendingContent(const JSONObject& storedBoard) {
    const auto table = storedBoard.getObject(kTableKey);
    if (!table) return JSONArray();
    return table->getArray(kPendingContentKey).value_or(JSONArray());
}

JSONObject StoredBoardJson::withPendingContent(const JSONObject& storedBoard, const JSONArray& pendingContent) {
    const JSONObject table = storedBoard.getObject(kTableKey).value_or(JSONObject());
    const JSONObject changedTable = withMember(table, kPendingContentKey, pendingContent.root());
    return withMember(storedBoard, kTableKey, changedTable.root());
}

// The copy is shallow: the values are the same nodes as in obj, so they must not be edited through
// the result. The new value is set last so that it wins over the copied one. The root of obj must
// be an object.
JSONObject StoredBoardJson::withMember(const JSONObject& obj, std::string_view key, const json::NodePtr& value) {
    json::NodePtr copy = json::Node::makeObject();
    json::Object& members = *copy->asObject();
    const json::Object& original = *obj.root()->asObject();
    members.reserve(original.size() + 1);
    for (const json::Object::Member& member : original.members()) members.set(member.key.view(), member.value);
    members.set(key, value);
    return JSONObject(copy);
}

bool StoredBoardJson::isSameItem(const JSONObject& a, const JSONObject& b) {
    const std::string idA = readText(a, kItemKey);
    const std::string idB = readText(b, kItemKey);
    if (!MergeItemsCatalogue::isInstalled()) return !idA.empty() && idA == idB;
    const IMergeItemsCatalogue& catalogue = MergeItemsCatalogue::current();
    const MergeItemPtr itemA = catalogue.getItemBySerializationId(idA);
    // Items are compared by pointer, so two different ids that resolve to one item match. An id
    // that resolves to nothing matches nothing, not even itself.
    return itemA && itemA == catalogue.getItemBySerializationId(idB);
}

}  // namespace bw
