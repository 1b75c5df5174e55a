/*
 * Converts item amounts to and from JSON and finds the named item in the installed catalogue on
 * each request. The variant for one board runs the base conversion first, then handles its extra
 * key on the same object.
 */
#include "game/board/model/merge_item_quantity.h"

#include "game/board/model/merge_items_catalogue.h"

namespace bw {

namespace {

constexpr const char* kItemKey = "m";
constexpr const char* kAmountKey = "a";
constexpr const char* kTableIdKey = "tableId";

}  // namespace

MergeItemPtr MergeItemQuantity::item() const {
    // Throws std::logic_error when no catalogue is installed.
    return MergeItemsCatalogue::current().getItemBySerializationId(mergeItemSerializationId);
}

JSONObject MergeItemQuantity::toJSON() const {
    JSONObject obj;
    obj.set(kItemKey, mergeItemSerializationId);
    obj.set(kAmountKey, amount);
    return obj;
}

void MergeItemQuantity::fromJSON(const JSONObject& obj) {
    // A missing id is read as empty text.
    mergeItemSerializationId = obj.getString(kItemKey).value_or("");
    amount = obj.getInt(kAmountKey);
}

JSONObject MergeItemBenefit::toJSON() const {
    JSONObject obj = MergeItemQuantity::toJSON();
    obj.set(kTableIdKey, tableId);
    return obj;
}

void MergeItemBenefit::fromJSON(const JSONObject& obj) {
    MergeItemQuantity::fromJSON(obj);
    tableId = obj.getString(kTableIdKey).value_or("");
}

}  // namespace bw
