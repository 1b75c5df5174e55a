#pragma once

#include <functional>

#include "game/economy/wallet/decor_id.h"
#include "record/pending/pending_action.h"

namespace bw {

// Makes the pending action that buys a new decor variant; the decor choice installs its factory at start-up.
// While none is installed no decor can be bought.
class DecorActions {
public:
    using BuyNewDecorFactory = std::function<PendingActionPtr(const DecorId& decor)>;

    // An empty factory uninstalls.
    static void installBuyNewDecor(BuyNewDecorFactory factory);
    // None while no factory is installed.
    static PendingActionPtr createBuyNewDecor(const DecorId& decor);
    static bool isBuyNewDecorInstalled();
};

}  // namespace bw
