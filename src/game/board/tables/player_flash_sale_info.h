#pragma once

#include <cstdint>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

class MergePlayer;

// The flash sale's refresh state in the merge part ("flashSaleInfo"):
// {"lastRefreshSaleTime": game-server ms, "saleRefreshStep": integer}.
class PlayerFlashSaleInfo : public JSONSupport {
public:
    // 0 is the unknown time.
    std::int64_t lastRefreshSaleTime = 0;
    // The refresh step; its price is the step's entry of the refresh prices.
    std::int32_t saleRefreshStep = 0;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;

    // A copy of the record's state; a fresh one without it.
    static PlayerFlashSaleInfo readFromRecord(const MergePlayer& mergePlayer);

    friend bool operator==(const PlayerFlashSaleInfo& a, const PlayerFlashSaleInfo& b) {
        return a.lastRefreshSaleTime == b.lastRefreshSaleTime && a.saleRefreshStep == b.saleRefreshStep;
    }
};

}  // namespace bw
