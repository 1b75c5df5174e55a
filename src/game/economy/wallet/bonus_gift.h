#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "game/board/model/merge_item_quantity.h"
#include "game/economy/wallet/decor_id.h"
#include "game/economy/wallet/player_balances.h"

namespace bw {

// The one reward record of the game: what a pack, product, prize or reward grants. Coins are never part
// of a gift. Absent amounts read as 0 and absent lists as empty; only what a gift holds is written.
class BonusGift : public JSONSupport {
public:
    // The price list's label; analytics takes it as the category of a real-money payment.
    std::optional<std::string> category;
    std::int32_t crystals = 0;
    PlayerBalances balances;
    std::vector<DecorId> tasksDecors;
    std::vector<MergeItemBenefit> mergeItems;
    // Milliseconds.
    std::int64_t unlimitedEnergy = 0;
    std::int32_t energy = 0;

    void fromJSON(const JSONObject& obj) override;
    // Keys in the order "balances", "crystals", "tasksDecors", "mergeItems", "energy", "unlimitedEnergy",
    // "category"; "category" always, the others only when they hold something.
    JSONObject toJSON() const override;
};

}  // namespace bw
