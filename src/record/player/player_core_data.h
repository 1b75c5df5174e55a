#pragma once

#include "core/json/json_support.h"
#include "platform/crypto/guid.h"
#include "record/player/raw_json_record.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bw {

// The economy part of the player record.
class PlayerCoreData : public IJsonSupport {
public:
    std::int32_t coins = 0;
    std::int32_t crystals = 0;
    RawPart balances = newRawPart();
    std::vector<RawJsonRecord> transactions;
    // A text that is not a GUID reads as the all-zero GUID.
    std::vector<crypto::Guid> confirmedTransactions;
    RawPart playerProgressivePrice = newRawPart();
    RawPart userInfo = newRawPart();

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
