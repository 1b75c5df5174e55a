#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/economy/wallet/game_purchase.h"
#include "record/pending/pending_action.h"

namespace bw {

// The benefit of a real-money purchase the store confirmed: applies the product's benefit (or that of the
// alternative chosen by the extra id) and appends the payment to "transactions" (variation = extra id, the
// dollar price, the action's time, sandbox). Parameters {"productId", "extraId", "receiptId" of the store's
// charge, "boardContents" when there are any, "giftVersion": 1}; board items come from the carried contents. A product
// or extra the replaying side does not sell changes nothing.
class StorePurchaseAction final : public PendingAction {
public:
    static constexpr std::string_view kActionId = "economics.transactions.store-purchase";
    static constexpr std::string_view kApiVersion = "1.0";

    StorePurchaseAction(std::shared_ptr<const Purchase> purchase, std::string productId, std::string extraId);

    std::shared_ptr<const Purchase> purchase;
    std::string productId;
    std::string extraId;
    // The store's receipt of the charge that paid for it; empty when the store gave none.
    std::string receiptId;
    // The contents the buying client's boards made for the benefit's board items, by board.
    JSONObject boardContents;

    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;

    // The benefit bought, or none.
    const BonusGift* benefit() const;
};

}  // namespace bw
