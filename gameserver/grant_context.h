#pragma once

#include "gameserver/grant_budget.h"
#include "gameserver/store_receipts.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace bw::gameserver {

// What the grant checks of one batch share: the server's clock, the receipts the batch spends and the day's
// budget of free grants it takes from.
struct GrantContext {
    // Server milliseconds since 1970.
    std::int64_t now = 0;
    ReceiptSpending& receipts;
    GrantBudget& budget;
    // The map tasks (world, task) the batch approved so far.
    std::set<std::pair<std::string, std::int32_t>> approvedTasks;
    // Piggy-bank payouts this batch granted that no settlement of "piggyBank" followed yet.
    std::int32_t piggyPayoutsUnsettled = 0;
    // What a league collect of this batch granted and its energy and booster parcels have not taken yet.
    struct OwedLeagueGift {
        // Milliseconds of unlimited energy.
        std::int64_t unlimitedEnergy = 0;
        // By the booster's server id.
        std::map<std::string, std::int32_t, std::less<>> boosters;
    } owedLeagueGift;
};

// Server milliseconds of a server day.
constexpr std::int64_t kServerDayMs = 86'400'000;

// Why a parcel may not be applied to the record, or none.
using GrantRefusal = std::optional<std::string>;

}  // namespace bw::gameserver
