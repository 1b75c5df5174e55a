#include "gameserver/wallet_grants.h"

#include "core/json/json_array.h"
#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/currency_actions.h"
#include "game/economy/wallet/payment_transaction.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw::gameserver {

namespace {

std::set<std::string, std::less<>> oncePerPlayerOffers(const JSONObject& priceList) {
    std::set<std::string, std::less<>> offers;
    const auto payments = priceList.getArray("payments");
    for (int i = 0; payments && i < payments->Count(); ++i) {
        const auto extras = payments->getObject(i) ? payments->getObject(i)->getArray("extraBenefits") : std::nullopt;
        for (int j = 0; extras && j < extras->Count(); ++j) {
            const auto extra = extras->getObject(j);
            if (extra && extra->getBool("oncePerPlayer")) offers.insert(extra->getString("productId").value_or(""));
        }
    }
    return offers;
}

GrantRefusal aboveLimit(std::int32_t amount, std::int32_t limit, std::string_view what) {
    if (amount <= limit) return std::nullopt;
    return fmt::format("{} {} where one grant gives at most {}", amount, what, limit);
}

// At most the largest single grant of its kind, and within the kind's budget of the day.
GrantRefusal freeGrantRefusal(std::int32_t amount, std::int32_t limit, std::string_view kind, const GrantLimits& limits,
                              GrantContext& context) {
    if (auto refused = aboveLimit(amount, limit, kind)) return refused;
    return context.budget.take(kind, amount, limits.dailyBudget(limit));
}

bool hasBought(const Player& player, const StorePurchaseAction& purchase) {
    return std::any_of(player.coreData->transactions.begin(), player.coreData->transactions.end(),
                       [&](const RawJsonRecord& record) {
                           const PaymentTransaction payment = PaymentTransaction::read(record);
                           return payment.productId == purchase.productId && payment.variation == purchase.extraId;
                       });
}

}  // namespace

WalletGrants::WalletGrants(GrantLimits limits, const JSONObject& priceList)
    : limits_(limits), oncePerPlayer_(oncePerPlayerOffers(priceList)) {}

GrantRefusal WalletGrants::refusal(PendingAction& action, const Player& player, GrantContext& context) const {
    if (const auto* coins = dynamic_cast<const AddCoinsAction*>(&action))
        return freeGrantRefusal(coins->amount, limits_.coins, "coins", limits_, context);
    if (const auto* crystals = dynamic_cast<const AddCrystalsAction*>(&action))
        return freeGrantRefusal(crystals->amount, limits_.crystals, "crystals", limits_, context);
    // The day's budget is shared by every kind of booster.
    if (const auto* balance = dynamic_cast<const BalancesAddToBalanceAction*>(&action))
        return freeGrantRefusal(balance->amount, limits_.boosters, "boosters", limits_, context);
    if (const auto* purchase = dynamic_cast<const StorePurchaseAction*>(&action))
        return storePurchaseRefusal(*purchase, player, context);
    return std::nullopt;
}

GrantRefusal WalletGrants::storePurchaseRefusal(const StorePurchaseAction& purchase, const Player& player,
                                                GrantContext& context) const {
    if (!purchase.benefit()) return "a product the price list does not sell";
    if (oncePerPlayer_.contains(purchase.extraId) && hasBought(player, purchase))
        return fmt::format("the one-time offer {} was bought before", purchase.extraId);
    return context.receipts.spend(purchase.receiptId, purchase.productId);
}

}  // namespace bw::gameserver
