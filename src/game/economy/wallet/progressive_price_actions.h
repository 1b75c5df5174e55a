#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/economy/wallet/progressive_prices.h"
#include "record/pending/pending_action.h"

namespace bw {

// "economics.progressivePrice.update" {"progressivePrices": one entry}: its replay puts the entry in place of
// the record's entries of that id.
class UpdateProgressivePriceAction final : public PendingAction {
public:
    static constexpr std::string_view kActionId = "economics.progressivePrice.update";
    static constexpr std::string_view kApiVersion = "1.0";

    explicit UpdateProgressivePriceAction(ProgressivePrices progressivePrices)
        : progressivePrices(std::move(progressivePrices)) {}
    static std::shared_ptr<UpdateProgressivePriceAction> fromParams(const JSONObject& params);

    ProgressivePrices progressivePrices;

    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;
};

// The record's progressive prices; an unreadable part is logged and read as none.
PlayerProgressivePrices readRecordProgressivePrices(const Player& player);

}  // namespace bw
