/*
 * Builds the queued additions to and subtractions from a named balance out of one action template
 * and a small Kind struct for each direction. Replaying a single action and replaying a run both
 * go through editRecordBalances, so the record's balances are read once, edited in memory and
 * written once in either case. The Kind supplies the only difference: the action id and the rule
 * applied to the editor.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/economy/wallet/player_balances.h"
#include "record/pending/pending_action.h"

namespace bw {

// A change of one named balance: parameters {"amount": n, "currency": id}, API "1.0", replacing no queued
// action. Kind names the action id and the balances rule it replays.
template <class Kind>
class BalanceChangeAction final : public PendingAction {
public:
    // Taken from the Kind, so that additions and subtractions carry different ids although they
    // share this class.
    static constexpr std::string_view kActionId = Kind::kActionId;
    static constexpr std::string_view kApiVersion = "1.0";

    BalanceChangeAction(std::string currency, std::int32_t amount) : currency(std::move(currency)), amount(amount) {}

    std::string currency;
    std::int32_t amount;

    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;
    void updatePlayerInRun(Player& player, std::span<const PendingActionPtr> run) const override;

    static std::shared_ptr<BalanceChangeAction> fromParams(const JSONObject& params) {
        // Parameters without a currency give an empty id here rather than a failure; the action is
        // still created.
        return std::make_shared<BalanceChangeAction>(params.getString("currency").value_or(""),
                                                     params.getInt("amount"));
    }
};

// A Kind needs a kActionId and a static apply with this signature; the template uses nothing else
// of it.
struct BalancesAddKind {
    static constexpr std::string_view kActionId = "economics.balances.add";
    static void apply(PlayerBalances::Editor& balances, std::string_view currency, std::int32_t amount) {
        balances.addToBalance(currency, amount);
    }
};

struct BalancesSubtractKind {
    static constexpr std::string_view kActionId = "economics.balances.subtract";
    static void apply(PlayerBalances::Editor& balances, std::string_view currency, std::int32_t amount) {
        // The amount is passed on as it is, so a subtraction of 30 carries 30 and not -30.
        balances.subtractFromBalance(currency, amount);
    }
};

using BalancesAddToBalanceAction = BalanceChangeAction<BalancesAddKind>;
using BalancesSubtractFromBalanceAction = BalanceChangeAction<BalancesSubtractKind>;

// The record's balances as the economy reads them, and the write-back as a new part.
PlayerBalances readRecordBalances(const Player& player);
void writeRecordBalances(Player& player, const PlayerBalances& balances);
// Reads the record's balances once, lets the change edit them and writes them back.
template <class Change>
void editRecordBalances(Player& player, Change&& change) {
    // The edits go to this local copy, so if the change throws, the record keeps its old balances.
    PlayerBalances balances = readRecordBalances(player);
    PlayerBalances::Editor editor(balances);
    change(editor);
    // Runs while the editor still exists, so an edit must be in the balances by the time the
    // change returns, not when the editor is destroyed.
    writeRecordBalances(player, balances);
}

template <class Kind>
JSONObject BalanceChangeAction<Kind>::getActionParams() const {
    JSONObject params;
    params.set("amount", amount);
    params.set("currency", currency);
    return params;
}

template <class Kind>
void BalanceChangeAction<Kind>::updatePlayer(Player& player) {
    editRecordBalances(player, [&](PlayerBalances::Editor& balances) { Kind::apply(balances, currency, amount); });
}

// Replays a run in its order with one read and one write: additions of 5, 10 and 20 make three
// apply calls but only one new part. This action's own amount counts only if the action is itself
// in the run.
template <class Kind>
void BalanceChangeAction<Kind>::updatePlayerInRun(Player& player, std::span<const PendingActionPtr> run) const {
    editRecordBalances(player, [&](PlayerBalances::Editor& balances) {
        for (const PendingActionPtr& action : run) {
            // The cast is unchecked, so the whole run must consist of actions of this same Kind;
            // mixing additions and subtractions would be undefined behaviour.
            const auto& change = static_cast<const BalanceChangeAction&>(*action);
            Kind::apply(balances, change.currency, change.amount);
        }
    });
}

}  // namespace bw
