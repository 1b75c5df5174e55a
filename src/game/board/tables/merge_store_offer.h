#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "game/board/model/merge_item_quantity.h"
#include "game/economy/wallet/referer_category.h"

namespace bw {

// How one unit of a board offer is paid.
enum class MergeOfferCurrency : std::int32_t { Crystals = 1, Video = 2, Free = 3 };

// One item of a board offer. JSON {"price", "item" ({"m", "a"}), "currency", "placement", "tableId"}; an
// absent or 0 "placement" keeps GameStoreFlashSale, an absent "item" gives an empty quantity, an absent
// "currency" reads as 0.
class MergeOfferItem : public JSONSupport {
public:
    MergeItemQuantity itemQuantity;
    std::int32_t price = 0;
    MergeOfferCurrency currency = MergeOfferCurrency::Crystals;
    // The board that receives the item.
    std::string tableId;
    // Where the sale is reported from.
    RefererCategory placement = RefererCategory::GameStoreFlashSale;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
};

// The store's current offer of board items. JSON {"validUntil": game-server ms, "offers": [...]}.
class MergeStoreOffer : public JSONSupport {
public:
    // 0 is the unknown time.
    std::int64_t validUntil = 0;
    std::vector<MergeOfferItem> offers;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
