#pragma once

#include <cstdint>
#include <string>

#include "record/player/raw_json_record.h"

namespace bw {

// One real-money payment of the record's "transactions": {"productId", "variation" (the extra id bought),
// "dollarPrice", "paymentDate" (game-server milliseconds), "sandbox"}.
struct PaymentTransaction {
    std::string productId;
    std::string variation;
    std::int32_t dollarPrice = 0;
    std::int64_t paymentDate = 0;
    bool sandbox = false;

    static PaymentTransaction read(const RawJsonRecord& record);
    RawJsonRecord toRecord() const;
};

}  // namespace bw
