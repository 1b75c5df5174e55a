#pragma once

#include <string>
#include <string_view>

#include "core/json/json_object.h"

namespace bw {

// Reads and changes of a stored board {"id", "revisionId", "table": {..., "pendingContent": [...]}} as the
// player record keeps it. Records and queued actions share JSON nodes, so a change never edits a node in
// place: it builds a new object that shares every member it does not change.
struct StoredBoardJson {
    static constexpr std::string_view kIdKey = "id";
    static constexpr std::string_view kRevisionIdKey = "revisionId";
    static constexpr std::string_view kTableKey = "table";
    static constexpr std::string_view kPendingContentKey = "pendingContent";
    static constexpr std::string_view kItemKey = "item";

    static std::string tableId(const JSONObject& storedBoard);
    // A text member; empty when absent or of another kind (a damaged record reads as no value).
    static std::string readText(const JSONObject& obj, std::string_view key);
    // A boolean member; false when absent or of another kind.
    static bool readFlag(const JSONObject& obj, std::string_view key);
    // An empty array when the board or its pending list is missing.
    static JSONArray pendingContent(const JSONObject& storedBoard);
    // The board with another pending list (and an empty table object when it had none).
    static JSONObject withPendingContent(const JSONObject& storedBoard, const JSONArray& pendingContent);
    // A new object with the members of obj, one of them replaced (or appended).
    static JSONObject withMember(const JSONObject& obj, std::string_view key, const json::NodePtr& value);
    // Whether two stored content objects name the same catalogue item; the catalogue resolves obsolete ids
    // when one is installed.
    static bool isSameItem(const JSONObject& a, const JSONObject& b);
};

}  // namespace bw
