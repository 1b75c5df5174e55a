#pragma once

#include "core/json/guid.h"
#include "core/json/json_object.h"
#include "core/json/json_support.h"

#include <string>

namespace bw {

// One stored board: {"id": table id, "revisionId": GUID text, "table": the board object}. The board itself
// is kept as its JSON.
class PlayerMergeTable : public IJsonSupport {
public:
    std::string tableId;
    Guid revisionId;
    JSONObject table;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
