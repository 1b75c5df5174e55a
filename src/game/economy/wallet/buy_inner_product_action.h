#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/economy/wallet/game_purchase.h"
#include "record/pending/pending_action.h"

namespace bw {

// Buys an inner product: charges its coins and crystals prices and applies its benefit, board items from the
// carried contents. A record that cannot pay both prices is left unchanged. Parameters: the product's JSON, the
// same under "product", "boardContents" when there are any, "giftVersion": 1.
class BuyInnerProductAction final : public PendingAction {
public:
    static constexpr std::string_view kActionId = "economics.transactions.buy-inner-product";
    static constexpr std::string_view kApiVersion = "1.0";

    // None: a product the replaying side does not sell; the replay changes nothing.
    explicit BuyInnerProductAction(std::shared_ptr<const InnerProduct> product);

    std::shared_ptr<const InnerProduct> product;
    // The contents the buying client's boards made for the benefit's board items, by board.
    JSONObject boardContents;
    // The id a parcel asked for when the replaying side had no such product.
    std::optional<std::string> unknownProductId;

    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;

    // Whether the record holds both prices.
    static bool canPay(const Player& player, const InnerProduct& product);
};

}  // namespace bw
