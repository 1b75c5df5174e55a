/*
 * Stores and restores the store's offer and its items as JSON, with the offer nesting the items'
 * own form. Enums travel as their integer values, so renumbering one would change the meaning of
 * saved offers.
 */
#include "game/board/tables/merge_store_offer.h"

namespace bw {

JSONObject MergeOfferItem::toJSON() const {
    JSONObject obj;
    obj.set("price", price);
    obj.set("item", itemQuantity.toJSON());
    obj.set("currency", static_cast<std::int32_t>(currency));
    obj.set("placement", static_cast<std::int32_t>(placement));
    obj.set("tableId", tableId);
    return obj;
}

void MergeOfferItem::fromJSON(const JSONObject& obj) {
    price = obj.getInt("price");
    const auto item = obj.getObject("item");
    // An absent item resets the quantity, so reading into a used object leaves no old item behind.
    itemQuantity = item ? JSONObject::read<MergeItemQuantity>(*item) : MergeItemQuantity();
    currency = static_cast<MergeOfferCurrency>(obj.getInt("currency"));
    const std::int32_t storedPlacement = obj.getInt("placement");
    // Zero stands for a placement that was not stored, so it must not be cast like other values.
    placement =
        storedPlacement != 0 ? static_cast<RefererCategory>(storedPlacement) : RefererCategory::GameStoreFlashSale;
    tableId = obj.getString("tableId").value_or("");
}

JSONObject MergeStoreOffer::toJSON() const {
    JSONObject obj;
    obj.set("validUntil", validUntil);
    obj.set("offers", offers);
    return obj;
}

void MergeStoreOffer::fromJSON(const JSONObject& obj) {
    validUntil = obj.getLong("validUntil");
    // Cleared first so a second read replaces the list instead of extending it; a missing array
    // leaves it empty.
    offers.clear();
    if (const auto stored = obj.getArray("offers")) {
        for (const std::optional<JSONObject>& offer : stored->getObjectEnumerator()) {
            // Entries that are not objects are dropped: three entries with one null give two
            // offers.
            if (offer) offers.push_back(JSONObject::read<MergeOfferItem>(*offer));
        }
    }
}

}  // namespace bw
