/*
 * Keeps currency amounts in a plain vector, so their order survives saving, and finds an id by
 * scanning it. The single changes read the old balance, clamp the result through two shared
 * helpers and store it with setBalance. Editor applies the same helpers through an index table
 * instead of a scan. Two JSON forms leave here: one with each pair for the record, and one with
 * the positive amounts alone.
 */
#include "game/economy/wallet/player_balances.h"

#include <algorithm>

#include "core/json/json_extensions.h"
#include "game/economy/common/whole_numbers.h"

namespace bw {

namespace {

constexpr std::string_view kList = "list";

JSONObject listOf(const std::vector<PlayerBalances::Pair>& pairs) {
    JSONObject obj;
    obj.set(kList, pairs);
    return obj;
}

// A negative amount counts as 0, so an addition cannot lower a balance: for 10 and -4 the sum is
// taken of 10 and 0.
std::int32_t added(std::int32_t balance, std::int32_t amount) {
    return saturatedSum(balance, std::max(0, amount));
}

// Without the clamp, subtracting a negative amount would raise the balance.
std::int32_t subtracted(std::int32_t balance, std::int32_t amount) {
    return flooredDifference(balance, std::max(0, amount));
}

}  // namespace

void PlayerBalances::Pair::fromJSON(const JSONObject& obj) {
    // A missing currency becomes an empty id, which the list's fromJSON then skips.
    currency = obj.getString("currency").value_or("");
    amount = obj.getInt("amount");
}

JSONObject PlayerBalances::Pair::toJSON() const {
    JSONObject obj;
    obj.set("currency", currency);
    obj.set("amount", amount);
    return obj;
}

std::vector<std::string> PlayerBalances::currencies() const {
    std::vector<std::string> ids;
    ids.reserve(balances.size());
    for (const Pair& pair : balances) ids.push_back(pair.currency);
    return ids;
}

std::int32_t PlayerBalances::getBalance(std::string_view currency) const {
    const auto found =
        std::find_if(balances.begin(), balances.end(), [&](const Pair& pair) { return pair.currency == currency; });
    return found == balances.end() ? 0 : found->amount;
}

// The value is stored as given, zero and negative included; the limits are applied by the callers
// that add or subtract.
void PlayerBalances::setBalance(std::string_view currency, std::int32_t value) {
    if (currency.empty()) return;
    const auto found =
        std::find_if(balances.begin(), balances.end(), [&](const Pair& pair) { return pair.currency == currency; });
    if (found != balances.end())
        found->amount = value;
    else
        balances.emplace_back(std::string(currency), value);
}

// An unknown id counts as 0 here and gets its entry from setBalance, which also drops an empty id.
void PlayerBalances::addToBalance(std::string_view currency, std::int32_t amount) {
    setBalance(currency, added(getBalance(currency), amount));
}

void PlayerBalances::subtractFromBalance(std::string_view currency, std::int32_t amount) {
    setBalance(currency, subtracted(getBalance(currency), amount));
}

PlayerBalances::Editor::Editor(PlayerBalances& balances) : balances_(balances) {
    positions_.reserve(balances.balances.size());
    // emplace keeps the first index of a repeated id, the same pair that getBalance finds by
    // scanning from the front.
    for (std::size_t i = 0; i < balances.balances.size(); ++i) positions_.emplace(balances.balances[i].currency, i);
}

// The pointer goes into the vector, and a later append may move the elements, so it is used at
// once and not kept.
std::int32_t* PlayerBalances::Editor::balanceOf(std::string_view currency) {
    if (currency.empty()) return nullptr;
    if (const auto found = positions_.find(currency); found != positions_.end())
        return &balances_.balances[found->second].amount;
    // The size before the append is the index of the pair added on the next line; swapping the two
    // would be off by one.
    positions_.emplace(std::string(currency), balances_.balances.size());
    return &balances_.balances.emplace_back(std::string(currency), 0).amount;
}

void PlayerBalances::Editor::addToBalance(std::string_view currency, std::int32_t amount) {
    if (std::int32_t* balance = balanceOf(currency)) *balance = added(*balance, amount);
}

void PlayerBalances::Editor::subtractFromBalance(std::string_view currency, std::int32_t amount) {
    if (std::int32_t* balance = balanceOf(currency)) *balance = subtracted(*balance, amount);
}

bool PlayerBalances::producesObject() const {
    return std::any_of(balances.begin(), balances.end(), [](const Pair& pair) { return pair.amount > 0; });
}

JSONObject PlayerBalances::toRecordJSON() const {
    return listOf(balances);
}

void PlayerBalances::fromJSON(const JSONObject& obj) {
    balances.clear();
    // The table spares a scan of the list for each pair read.
    std::unordered_map<std::string, std::size_t> positions;
    for (Pair& pair : JsonExtensions::readArray<Pair>(obj, kList)) {
        if (pair.currency.empty()) continue;
        // A repeated id takes the new amount but keeps its first place: a 1, b 2, a 3 becomes a 3,
        // b 2.
        const auto [found, isNew] = positions.try_emplace(pair.currency, balances.size());
        if (isNew)
            balances.push_back(std::move(pair));
        else
            balances[found->second].amount = pair.amount;
    }
}

JSONObject PlayerBalances::toJSON() const {
    std::vector<Pair> positive;
    std::copy_if(balances.begin(), balances.end(), std::back_inserter(positive),
                 [](const Pair& pair) { return pair.amount > 0; });
    return listOf(positive);
}

}  // namespace bw
