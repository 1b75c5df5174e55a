/*
 * Carries one purchase as a pending action: getActionParams describes it for sending, and
 * updatePlayer carries it out on a record. Both handle a missing product first, falling back to
 * the unknown id. The price check, the benefit and the charge must run in that order.
 */
#include "game/economy/wallet/buy_inner_product_action.h"

#include <fmt/format.h>

#include "game/economy/wallet/purchase_board_contents.h"
#include "platform/engine/log.h"
#include "record/player/player.h"

namespace bw {

BuyInnerProductAction::BuyInnerProductAction(std::shared_ptr<const InnerProduct> product)
    : product(std::move(product)) {}

JSONObject BuyInnerProductAction::getActionParams() const {
    // Only the id is sent here, without board contents or gift version.
    if (!product) {
        JSONObject params;
        params.set("productId", unknownProductId);
        return params;
    }
    JSONObject params = product->toJSON();
    params.set("product", product->toJSON());
    if (!boardContents.Keys().empty()) params.set("boardContents", boardContents);
    params.set("giftVersion", 1);
    return params;
}

bool BuyInnerProductAction::canPay(const Player& player, const InnerProduct& product) {
    // Holding exactly the price is enough.
    return player.coreData->coins >= product.coinsPrice && player.coreData->crystals >= product.crystalsPrice;
}

void BuyInnerProductAction::updatePlayer(Player& player) {
    if (!product) {
        engine::Log::warning(
            fmt::format("[Purchases] no product {} in the price list; nothing bought", unknownProductId.value_or("")));
        return;
    }
    // Negative prices are refused separately because canPay would accept them and the subtraction
    // below would then add currency.
    if (product->coinsPrice < 0 || product->crystalsPrice < 0 || !canPay(player, *product)) {
        engine::Log::warning(
            fmt::format("[Purchases] the record cannot pay for {}; nothing bought", product->productId()));
        return;
    }
    // The benefit first: a benefit that fails leaves the record as it was, prices included.
    PurchaseBoardContents::current().apply(player, product->benefit(), boardContents, id, actionTime);
    // The check ran before the benefit, so crystals granted by the product cannot help to pay for
    // it.
    player.coreData->coins -= product->coinsPrice;
    player.coreData->crystals -= product->crystalsPrice;
}

}  // namespace bw
