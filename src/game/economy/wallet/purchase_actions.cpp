/*
 * Turns purchase parcels back into actions when pending actions are replayed. Each factory looks
 * its product up in the shared price list, then copies the remaining parameters onto the action.
 * The lambdas hold the list by shared pointer, so it lives as long as a factory needs it.
 */
#include "game/economy/wallet/purchase_actions.h"

#include "game/economy/wallet/buy_inner_product_action.h"
#include "game/economy/wallet/store_purchase_action.h"

namespace bw {

void registerPurchaseActions(PendingActionRegistry& registry, std::shared_ptr<const FullPriceList> priceList) {
    registry.add<BuyInnerProductAction>([priceList](const JSONObject& params) -> PendingActionPtr {
        const auto productId = params.getString("productId");
        auto action = std::make_shared<BuyInnerProductAction>(priceList->getInnerPurchaseById(productId));
        if (!action->product) action->unknownProductId = productId;
        action->boardContents = params.getObject("boardContents").value_or(JSONObject());
        return action;
    });
    registry.add<StorePurchaseAction>([priceList](const JSONObject& params) -> PendingActionPtr {
        // The id is passed beside the product because the lookup may give null, and the action
        // must still be able to name the id in its log and parameters.
        const std::string productId = params.getString("productId").value_or("");
        auto action = std::make_shared<StorePurchaseAction>(priceList->getPaymentPurchaseById(productId), productId,
                                                            params.getString("extraId").value_or(""));
        action->receiptId = params.getString("receiptId").value_or("");
        action->boardContents = params.getObject("boardContents").value_or(JSONObject());
        return action;
    });
}

}  // namespace bw
