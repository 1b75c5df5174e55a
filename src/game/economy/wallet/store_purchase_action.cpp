/*
 * Carries a confirmed store purchase through the pending-action queue: getActionParams writes what
 * a replay needs to rebuild it, and updatePlayer grants the benefit and records the payment. Both
 * the grant and the null check rest on benefit(), which resolves the product and extra id.
 */
#include "game/economy/wallet/store_purchase_action.h"

#include <fmt/format.h>

#include "game/economy/wallet/payment_transaction.h"
#include "game/economy/wallet/purchase_board_contents.h"
#include "platform/engine/log.h"
#include "record/player/player.h"

namespace bw {

StorePurchaseAction::StorePurchaseAction(std::shared_ptr<const Purchase> purchase, std::string productId,
                                         std::string extraId)
    : purchase(std::move(purchase)), productId(std::move(productId)), extraId(std::move(extraId)) {}

JSONObject StorePurchaseAction::getActionParams() const {
    JSONObject params;
    params.set("productId", productId);
    params.set("extraId", extraId);
    if (!receiptId.empty()) params.set("receiptId", receiptId);
    if (!boardContents.Keys().empty()) params.set("boardContents", boardContents);
    params.set("giftVersion", 1);
    return params;
}

const BonusGift* StorePurchaseAction::benefit() const {
    if (!purchase) return nullptr;
    // The returned pointer points into the purchase, so it is valid only while the purchase is
    // held.
    if (extraId.empty()) return &purchase->benefit();
    const ExtraBenefit* extra = purchase->getExtraBenefit(extraId);
    return extra ? &extra->benefit() : nullptr;
}

void StorePurchaseAction::updatePlayer(Player& player) {
    const BonusGift* gift = benefit();
    if (!gift) {
        engine::Log::warning(fmt::format("[Purchases] no product {} (extra \"{}\") in the price list; nothing granted",
                                         productId, extraId));
        return;
    }
    // The grant comes first, so if it throws no payment is recorded. A non-null gift also proves
    // that purchase is set, which the dollar price below relies on.
    PurchaseBoardContents::current().apply(player, *gift, boardContents, id, actionTime);
    PaymentTransaction payment{productId, extraId, purchase->dollarPrice, actionTime, true};
    player.coreData->transactions.push_back(payment.toRecord());
}

}  // namespace bw
