#pragma once

#include <memory>

#include "game/economy/wallet/full_price_list.h"
#include "record/actions/pending_action_registry.h"

namespace bw {

// The purchases as a replaying side that keeps its own price list rebuilds them: the parcel's "productId"
// (and "extraId") pick the product of that list; the parcel's prices and benefits are never read.
void registerPurchaseActions(PendingActionRegistry& registry, std::shared_ptr<const FullPriceList> priceList);

}  // namespace bw
