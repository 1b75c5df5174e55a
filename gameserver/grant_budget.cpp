/*
 * Keeps one batch's running tallies in memory: each is loaded through stored_ at its first use,
 * changed there, and handed to the transaction by recordGrantTallies. Nothing is stored before
 * that call, so dropping the budget drops the batch's changes.
 */
#include "gameserver/grant_budget.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace bw::gameserver {

// Tallies are cached by kind alone, and the day counts only at the first use. A kind must
// therefore be either daily or lasting, not both.
GrantBudget::Tally& GrantBudget::tally(std::string_view kind, std::int64_t day) {
    auto found = tallies_.find(kind);
    if (found == tallies_.end()) found = tallies_.emplace(std::string(kind), Tally{day, stored_(kind, day)}).first;
    return found->second;
}

std::optional<std::string> GrantBudget::take(std::string_view kind, std::int64_t amount, std::int64_t budget) {
    if (amount <= 0) return std::nullopt;
    Tally& granted = tally(kind, day_);
    // Subtracting avoids overflowing a sum. With 70 of 100 granted, 40 is refused (70 > 60) and 30
    // fits exactly.
    if (granted.amount > budget - amount)
        return fmt::format("{} {} where the day's budget of {} has {} left", amount, kind, budget,
                           std::max<std::int64_t>(budget - granted.amount, 0));
    granted.amount += amount;
    return std::nullopt;
}

void GrantBudget::credit(std::string_view kind, std::int64_t amount) {
    if (amount > 0) tally(kind, kLasting).amount += amount;
}

bool GrantBudget::debit(std::string_view kind, std::int64_t amount) {
    if (amount <= 0) return true;
    Tally& credit = tally(kind, kLasting);
    if (credit.amount < amount) return false;
    credit.amount -= amount;
    return true;
}

std::int64_t GrantBudget::takeCredit(std::string_view kind) {
    Tally& credit = tally(kind, kLasting);
    // The zeroed tally stays in the map, so the zero gets recorded too.
    return std::exchange(credit.amount, 0);
}

bool GrantBudget::takeOnce(std::string_view kind) {
    Tally& mark = tally(kind, kLasting);
    if (mark.amount > 0) return false;
    mark.amount = 1;
    return true;
}

void recordGrantTallies(PlayerDatabase::Transaction& transaction, const std::string& playerId,
                        const GrantBudget& budget) {
    // The amounts are new totals, not differences.
    for (const auto& [kind, tally] : budget.changed())
        transaction.recordGranted(playerId, kind, tally.day, tally.amount);
}

}  // namespace bw::gameserver
