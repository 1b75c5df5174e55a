#pragma once

#include <memory>

#include "game/economy/wallet/full_price_list.h"
#include "record/actions/pending_action_registry.h"

namespace bw {

// Every pending action the game queues, as a replaying side rebuilds them from their parcels: the merge part's
// whole-state saves, then each area's actions, whose typed saves take the place of the generic ones of the same
// id and version. Purchases pick their products from the price list.
PendingActionRegistry gamePendingActionRegistry(std::shared_ptr<const FullPriceList> priceList);

}  // namespace bw
