/*
 * Stores a board together with its id and revision. Both texts are read through readText, so a
 * wrongly typed one is logged and loses only itself, and the table still loads. The revision can
 * also be read alone, without building the table.
 */
#include "game/board/model/player_merge_table.h"

#include "core/json/json_conversion.h"
#include "core/json/json_extensions.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

constexpr const char* kIdKey = "id";
constexpr const char* kRevisionIdKey = "revisionId";
constexpr const char* kTableKey = "table";

// Only a conversion failure is turned into no value; other exceptions reach the caller.
std::optional<std::string> readText(const JSONObject& obj, std::string_view key) {
    try {
        return obj.getString(key);
    } catch (const JsonConversionError& failure) {
        engine::Log::error(std::string("[PlayerMergeTable] the stored board's \"") + std::string(key) +
                           "\" reads as absent: " + failure.what());
        return std::nullopt;
    }
}

}  // namespace

crypto::Guid PlayerMergeTable::readRevisionId(const JSONObject& storedBoard) {
    return JsonExtensions::stringToGuid(readText(storedBoard, kRevisionIdKey));
}

JSONObject PlayerMergeTable::toJSON() const {
    return toJSON(table.toJSON());
}

// The given table is written as it is, not compared with the table member; the caller keeps them
// in step.
JSONObject PlayerMergeTable::toJSON(const JSONObject& storedTable) const {
    JSONObject obj;
    obj.set(kIdKey, tableId);
    JsonExtensions::set(obj, kRevisionIdKey, revisionId);
    obj.set(kTableKey, storedTable);
    return obj;
}

void PlayerMergeTable::fromJSON(const JSONObject& obj) {
    tableId = readText(obj, kIdKey).value_or("");
    revisionId = readRevisionId(obj);
    table = JsonExtensions::readKey<MergeTable>(obj, kTableKey);
}

}  // namespace bw
