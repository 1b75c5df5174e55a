#pragma once

#include <string>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "game/board/model/merge_table.h"
#include "platform/crypto/guid.h"

namespace bw {

// A stored board of the player record: {"id": table id, "revisionId": GUID text, "table": the board}.
class PlayerMergeTable : public JSONSupport {
public:
    // "main" for the main board; event boards have their own ids.
    std::string tableId;
    crypto::Guid revisionId;
    MergeTable table;

    JSONObject toJSON() const override;
    // The stored board with the given stored table.
    JSONObject toJSON(const JSONObject& storedTable) const;
    // Without "table" the board is empty, 0 x 0. An id or revision that is not text is logged and reads as
    // absent.
    void fromJSON(const JSONObject& obj) override;
    // The stored board's revision as fromJSON reads it; absent or malformed is the all-zero GUID.
    static crypto::Guid readRevisionId(const JSONObject& storedBoard);
};

}  // namespace bw
