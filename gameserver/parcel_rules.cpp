/*
 * Judges a parcel by its own content, without the player's record, and names the first reason to
 * refuse it. The two tables drive the checks: an action id in neither of them passes once its form
 * is accepted. Cheat ids stand in both, so their amounts are checked in development mode too.
 */
#include "gameserver/parcel_rules.h"

#include "core/json/json_type.h"
#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/currency_actions.h"
#include "record/pending/parcel_checks.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace bw::gameserver {

namespace {

constexpr std::array<std::string_view, 2> kCheatActions = {CheatAddCoinsKind::kActionId,
                                                           CheatAddCrystalsKind::kActionId};

// Action id -> the parameter that carries its amount.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kAmountParameters = {{
    {AddCoinsKind::kActionId, AddCoinsKind::kAmountKey},
    {UseCoinsKind::kActionId, UseCoinsKind::kAmountKey},
    {CheatAddCoinsKind::kActionId, CheatAddCoinsKind::kAmountKey},
    {AddCrystalsKind::kActionId, AddCrystalsKind::kAmountKey},
    {UseCrystalsKind::kActionId, UseCrystalsKind::kAmountKey},
    {CheatAddCrystalsKind::kActionId, CheatAddCrystalsKind::kAmountKey},
    {BalancesAddKind::kActionId, "amount"},
    {BalancesSubtractKind::kActionId, "amount"},
}};

// A missing parameter or one that is not a JSON number is refused, not read as 0.
bool isWholeAmount(const std::optional<JSONObject>& params, std::string_view key) {
    if (!params) return false;
    const auto value = params->get(key);
    const json::Number* number = value && value->node() ? value->node()->asNumber() : nullptr;
    if (!number) return false;
    const double amount = number->toDouble();
    // 5.0 passes and 2.5 fails, as its floor is 2. Infinity equals its own floor, so isfinite is
    // needed to say so plainly before the range is tested. The upper bound is exact as a double,
    // and within it the amount fits a std::int32_t.
    return std::isfinite(amount) && amount == std::floor(amount) && amount >= 0 &&
           amount <= static_cast<double>(std::numeric_limits<std::int32_t>::max());
}

}  // namespace

std::optional<std::string> parcelRefusal(const PendingActionParcel& parcel, bool cheatsAllowed) {
    if (auto refusal = parcelFormRefusal(parcel)) return refusal;
    for (const auto cheat : kCheatActions) {
        if (parcel.actionType == cheat && !cheatsAllowed) return "a cheat action outside development mode";
    }
    for (const auto& [actionId, key] : kAmountParameters) {
        // An action that adds an amount under a new id needs its row in kAmountParameters, or its
        // amount goes unchecked here.
        if (parcel.actionType == actionId && !isWholeAmount(parcel.data, key))
            return "an amount that is not a whole number from 0 to 2147483647";
    }
    return std::nullopt;
}

}  // namespace bw::gameserver
