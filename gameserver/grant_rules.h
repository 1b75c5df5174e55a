#pragma once

#include "gameserver/energy_grants.h"
#include "gameserver/experience_grants.h"
#include "gameserver/grant_context.h"
#include "gameserver/magic_balls_grants.h"
#include "gameserver/piggy_grants.h"
#include "gameserver/tournament_grants.h"
#include "gameserver/wallet_grants.h"
#include "gameserver/wheel_grants.h"
#include "gameserver/world_grants.h"

#include "core/json/json_object.h"
#include "record/pending/pending_action.h"
#include "record/player/player.h"

#include <filesystem>

namespace bw::gameserver {

// What a parcel may grant, checked against the record it is about to change, from the server's own price list,
// the game's tables and data folder, and the server's clock (the areas' checks say what each allows). A check
// may put the server's own values in place of claimed ones before the parcel is applied.
class GrantRules {
public:
    GrantRules(const JSONObject& priceList, const std::filesystem::path& gameData);

    GrantRefusal refusal(PendingAction& action, const Player& player, GrantContext& context) const;
    // True when the action's check reads the record, which must then hold every action accepted before it.
    static bool readsRecord(const PendingAction& action);

private:
    GrantRules(const GrantLimits& limits, const JSONObject& priceList, const std::filesystem::path& gameData);

    WalletGrants wallet_;
    WheelGrants wheel_;
    EnergyGrants energy_;
    WorldGrants worlds_;
    ExperienceGrants experience_;
    PiggyGrants piggy_;
    MagicBallsGrants magicBalls_;
    TournamentGrants tournament_;
    std::int32_t crystalsLimit_;
};

}  // namespace bw::gameserver
