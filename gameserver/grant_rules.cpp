#include "gameserver/grant_rules.h"

namespace bw::gameserver {

GrantRules::GrantRules(const JSONObject& priceList, const std::filesystem::path& gameData)
    : GrantRules(GrantLimits::ofGame(), priceList, gameData) {}

GrantRules::GrantRules(const GrantLimits& limits, const JSONObject& priceList, const std::filesystem::path& gameData)
    : wallet_(limits, priceList), energy_(limits), worlds_(gameData) {}

GrantRefusal GrantRules::refusal(PendingAction& action, const Player& player, GrantContext& context) const {
    if (auto refused = wallet_.refusal(action, player, context)) return refused;
    if (auto refused = wheel_.refusal(action, player, context)) return refused;
    if (auto refused = energy_.refusal(action, player, context)) return refused;
    return worlds_.refusal(action, player, context);
}

}  // namespace bw::gameserver
