#pragma once

#include "gameserver/grant_context.h"
#include "gameserver/grant_limits.h"

#include "core/json/json_object.h"
#include "game/economy/wallet/store_purchase_action.h"
#include "record/pending/pending_action.h"
#include "record/player/player.h"

#include <set>
#include <string>

namespace bw::gameserver {

// Coins, crystals and boosters granted at most as much as one grant of the game gives, and within the day's
// budget of their kind; a store purchase paid
// with an unspent receipt of its product, a one-time offer bought once per player.
class WalletGrants {
public:
    // The one-time offers are the price list's extra benefits marked "oncePerPlayer".
    WalletGrants(GrantLimits limits, const JSONObject& priceList);

    GrantRefusal refusal(PendingAction& action, const Player& player, GrantContext& context) const;

private:
    GrantRefusal storePurchaseRefusal(const StorePurchaseAction& purchase, const Player& player,
                                      GrantContext& context) const;

    GrantLimits limits_;
    std::set<std::string, std::less<>> oncePerPlayer_;
};

}  // namespace bw::gameserver
