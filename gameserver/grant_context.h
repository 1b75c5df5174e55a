#pragma once

#include "gameserver/store_receipts.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bw::gameserver {

// What the grant checks of one batch share: the server's clock and the receipts the batch spends.
struct GrantContext {
    // Server milliseconds since 1970.
    std::int64_t now = 0;
    ReceiptSpending& receipts;
    // Piggy-bank payouts this batch granted that no settlement of "piggyBank" followed yet.
    std::int32_t piggyPayoutsUnsettled = 0;
};

// Why a parcel may not be applied to the record, or none.
using GrantRefusal = std::optional<std::string>;

}  // namespace bw::gameserver
