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

}  // namespace

void PlayerBalances::Pair::fromJSON(const JSONObject& obj) {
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

void PlayerBalances::setBalance(std::string_view currency, std::int32_t value) {
    if (currency.empty()) return;
    const auto found =
        std::find_if(balances.begin(), balances.end(), [&](const Pair& pair) { return pair.currency == currency; });
    if (found != balances.end())
        found->amount = value;
    else
        balances.emplace_back(std::string(currency), value);
}

void PlayerBalances::addToBalance(std::string_view currency, std::int32_t amount) {
    setBalance(currency, saturatedSum(getBalance(currency), std::max(0, amount)));
}

void PlayerBalances::subtractFromBalance(std::string_view currency, std::int32_t amount) {
    setBalance(currency, flooredDifference(getBalance(currency), std::max(0, amount)));
}

bool PlayerBalances::producesObject() const {
    return std::any_of(balances.begin(), balances.end(), [](const Pair& pair) { return pair.amount > 0; });
}

JSONObject PlayerBalances::toRecordJSON() const {
    return listOf(balances);
}

void PlayerBalances::fromJSON(const JSONObject& obj) {
    balances.clear();
    for (const Pair& pair : JsonExtensions::readArray<Pair>(obj, kList)) setBalance(pair.currency, pair.amount);
}

JSONObject PlayerBalances::toJSON() const {
    std::vector<Pair> positive;
    std::copy_if(balances.begin(), balances.end(), std::back_inserter(positive),
                 [](const Pair& pair) { return pair.amount > 0; });
    return listOf(positive);
}

}  // namespace bw
