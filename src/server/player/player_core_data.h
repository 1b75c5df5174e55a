#pragma once

#include "core/json/guid.h"
#include "core/json/json_support.h"
#include "server/player/raw_json_record.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bw {

// The economy part of the player record.
class PlayerCoreData : public IJsonSupport {
public:
    std::int32_t coins = 0;
    std::int32_t crystals = 0;
    std::shared_ptr<PlayerBalances> balances = std::make_shared<PlayerBalances>();
    std::vector<PaymentBriefInfo> transactions;
    // A text that is not a GUID reads as the all-zero GUID.
    std::vector<Guid> confirmedTransactions;
    std::shared_ptr<PlayerProgressivePrices> playerProgressivePrice = std::make_shared<PlayerProgressivePrices>();
    std::shared_ptr<AccumulatedUserInfo> userInfo = std::make_shared<AccumulatedUserInfo>();

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
