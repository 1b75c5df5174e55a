/*
 * Models coin and crystal balance changes as one template, with a small Kind struct supplying what
 * differs between them. An action is built from an amount or read back by fromParams, and
 * getActionParams writes the amount under the same Kind key, so both directions stay in step.
 * updatePlayer passes the amount to Kind::replay, which changes the player through the currency
 * pending-action utilities. The aliases at the end give each pairing of template and Kind its
 * everyday name.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/economy/wallet/currency_pending_action_utils.h"
#include "record/pending/pending_action.h"

namespace bw {

// A change of the coins or crystals balance by an amount: parameters {key: amount}, API "1.0", replacing
// no queued action. Kind names the action id, the amount's key and the replay.
template <class Kind>
class CurrencyAmountAction final : public PendingAction {
public:
    static constexpr std::string_view kActionId = Kind::kActionId;
    static constexpr std::string_view kApiVersion = "1.0";

    // Explicit, so that a bare integer never turns into an action unnoticed; without an argument
    // the action changes the balance by 0.
    explicit CurrencyAmountAction(std::int32_t amount = 0) : amount(amount) {}

    std::int32_t amount;

    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override {
        JSONObject params;
        // fromParams reads this same key. Changing it in a Kind moves both sides at once, but
        // parameters already written under the former key would no longer match.
        params.set(Kind::kAmountKey, amount);
        return params;
    }
    void updatePlayer(Player& player) override { Kind::replay(player, amount); }

    static std::shared_ptr<CurrencyAmountAction> fromParams(const JSONObject& params) {
        return std::make_shared<CurrencyAmountAction>(params.getInt(Kind::kAmountKey));
    }
};

struct AddCoinsKind {
    static constexpr std::string_view kActionId = "economics.coins.add-coins";
    static constexpr std::string_view kAmountKey = "coins";
    static void replay(Player& player, std::int32_t amount) { CoinsPendingActionUtils::addCoins(player, amount); }
};

// The direction lies in the replay, not in the sign: {"coins": 30} under this id takes 30 coins
// away, while the same parameters under the add id give 30.
struct UseCoinsKind {
    static constexpr std::string_view kActionId = "economics.coins.use-coins";
    static constexpr std::string_view kAmountKey = "coins";
    static void replay(Player& player, std::int32_t amount) { CoinsPendingActionUtils::subtractCoins(player, amount); }
};

// Replays exactly as AddCoinsKind does. Only the action id differs, which keeps the two apart both
// as C++ types and in what is sent.
struct CheatAddCoinsKind {
    static constexpr std::string_view kActionId = "economics.coins.cheats-add-coins";
    static constexpr std::string_view kAmountKey = "coins";
    static void replay(Player& player, std::int32_t amount) { CoinsPendingActionUtils::addCoins(player, amount); }
};

struct AddCrystalsKind {
    static constexpr std::string_view kActionId = "economics.crystals.add-crystals";
    static constexpr std::string_view kAmountKey = "crystals";
    static void replay(Player& player, std::int32_t amount) {
        CrystalsPendingActionsUtils::addCrystals(player, amount);
    }
};

struct UseCrystalsKind {
    static constexpr std::string_view kActionId = "economics.crystals.use-crystals";
    static constexpr std::string_view kAmountKey = "crystals";
    static void replay(Player& player, std::int32_t amount) {
        CrystalsPendingActionsUtils::subtractCrystals(player, amount);
    }
};

// The crystal counterpart of the cheat for coins: same replay as AddCrystalsKind under an id of
// its own.
struct CheatAddCrystalsKind {
    static constexpr std::string_view kActionId = "economics.crystals.cheats-add-crystals";
    static constexpr std::string_view kAmountKey = "crystals";
    static void replay(Player& player, std::int32_t amount) {
        CrystalsPendingActionsUtils::addCrystals(player, amount);
    }
};

using AddCoinsAction = CurrencyAmountAction<AddCoinsKind>;
using UseCoinsAction = CurrencyAmountAction<UseCoinsKind>;
using CheatAddCoins = CurrencyAmountAction<CheatAddCoinsKind>;
using AddCrystalsAction = CurrencyAmountAction<AddCrystalsKind>;
using UseCrystalsAction = CurrencyAmountAction<UseCrystalsKind>;
using CheatAddCrystals = CurrencyAmountAction<CheatAddCrystalsKind>;

}  // namespace bw
