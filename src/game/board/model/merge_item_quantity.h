#pragma once

#include <cstdint>
#include <string>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "game/board/model/merge_item.h"

namespace bw {

// An amount of one item, named by its serialize id. JSON {"m": id, "a": amount}.
class MergeItemQuantity : public JSONSupport {
public:
    MergeItemQuantity() = default;
    MergeItemQuantity(std::string mergeItemSerializationId, std::int32_t amount)
        : mergeItemSerializationId(std::move(mergeItemSerializationId)), amount(amount) {}

    std::string mergeItemSerializationId;
    std::int32_t amount = 0;

    // The catalogue item of the id; none when the catalogue lacks it.
    MergeItemPtr item() const;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;

    bool operator==(const MergeItemQuantity& other) const {
        return mergeItemSerializationId == other.mergeItemSerializationId && amount == other.amount;
    }
};

// Items for one board. JSON: the quantity's keys plus "tableId".
class MergeItemBenefit : public MergeItemQuantity {
public:
    MergeItemBenefit() = default;
    MergeItemBenefit(std::string mergeItemSerializationId, std::int32_t amount, std::string tableId)
        : MergeItemQuantity(std::move(mergeItemSerializationId), amount), tableId(std::move(tableId)) {}

    std::string tableId;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;

    bool operator==(const MergeItemBenefit& other) const {
        return MergeItemQuantity::operator==(other) && tableId == other.tableId;
    }
};

}  // namespace bw
