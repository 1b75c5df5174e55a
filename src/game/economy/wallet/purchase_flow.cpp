/*
 * Runs a real-money purchase from request to queued action. The request is checked against the
 * price list and the store's state, the attempt is logged, and the store is asked to charge. Its
 * outcome arrives in a callback, which on success builds a StorePurchaseAction, reports the
 * payment and queues the action. The caller's callback gets the result at the end of whichever
 * path was taken.
 */
#include "game/economy/wallet/purchase_flow.h"

#include <fmt/format.h>

#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/common/player_record_access.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "game/economy/wallet/purchase_board_contents.h"
#include "game/economy/wallet/store_purchase_action.h"
#include "platform/crypto/guid.h"
#include "platform/devices/fake_store.h"
#include "platform/engine/log.h"

namespace bw {

bool PurchaseFlow::isPurchasing() {
    return devices::FakeStore::isPurchasing();
}

void PurchaseFlow::purchase(const std::optional<InAppProduct>& product, const PaymentParams& params,
                            const std::optional<InGameEventInfo>& currentEvent,
                            std::function<void(bool success)> callback) {
    auto purchase = product ? PricelistManager::Instance().priceList().getPaymentPurchaseById(product->id) : nullptr;
    // With an extra id, the product must also offer that alternative; otherwise the action's
    // benefit would be null and a paid purchase would grant nothing.
    const bool sold = purchase && (params.extraId.empty() || purchase->getExtraBenefit(params.extraId));
    const bool purchasing = isPurchasing();
    if (purchasing || !sold) {
        engine::Log::warning(fmt::format("[Purchases] purchase of {} refused: {}", product ? product->id : "none",
                                         purchasing ? "another purchase runs" : "not in the price list"));
        // Called before purchase returns, so a caller must be ready for its callback to run inside
        // the call.
        callback(false);
        return;
    }
    // Past the check above the product is known to be set, because without one there is no
    // purchase and sold is false. The new guid ties the events of this attempt together.
    const RealMoneyPaymentAttempt attempt{crypto::Guid::newGuid().toString(),
                                          product->id,
                                          product->storeId,
                                          params.extraId,
                                          product->price,
                                          product->category};
    const std::optional<std::string> refererId =
        params.refererId.empty() ? std::nullopt : std::optional<std::string>(params.refererId);
    EconomyAnalytics::current().logRealMoneyPaymentInitiated(attempt, params.referer, refererId);
    // The callback may run after the caller's arguments are gone, so it owns copies of what it
    // uses, including the product taken out of the optional.
    devices::FakeStore::purchase(
        product->id, [purchase = std::move(purchase), params, currentEvent, product = *product, attempt, refererId,
                      callback = std::move(callback)](const devices::StorePurchaseOutcome& outcome) {
            bool ok = outcome.success;
            if (!ok) EconomyAnalytics::current().logRealMoneyPaymentCancel(attempt, params.referer, refererId);
            if (ok) {
                auto action = std::make_shared<StorePurchaseAction>(purchase, purchase->productId(), params.extraId);
                action->receiptId = outcome.receiptId;
                // The contents are made now, on the buying side, because a replay only places what
                // the action carries.
                if (const BonusGift* benefit = action->benefit())
                    action->boardContents = PurchaseBoardContents::current().make(*benefit);
                // Reported first: the queued purchase may be a sandbox one, which silences analytics.
                EconomyAnalytics::current().logRealMoneyPayment(
                    RealMoneyPaymentInfo{
                        outcome.receiptId, purchase->productId(), params.extraId, purchase->dollarPrice, product.price,
                        outcome.receiptId.empty() ? std::nullopt : std::optional<std::string>(outcome.receiptId),
                        action->benefit()},
                    params.referer, currentEvent);
                // True therefore needs both the store's success and the queue's acceptance.
                ok = queuePendingAction(action, PendingActionMode::SaveImmediately);
            }
            callback(ok);
        });
}

}  // namespace bw
