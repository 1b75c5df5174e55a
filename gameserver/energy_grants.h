#pragma once

#include "gameserver/grant_context.h"
#include "gameserver/grant_limits.h"

#include "game/economy/energy/player_energy_info.h"
#include "record/pending/pending_action.h"
#include "record/player/player.h"

namespace bw::gameserver {

// An energy save raises the energy at most to the capacity (or what the record holds, when more) plus the
// record's bought energy (with what a use-bought before it folded into the save), one collected energy item (taken from
// the day's budget of collected energy) and a capacity for each kind of refill the save counts; it lengthens unlimited
// energy at most by the record's bought time and the longest unlimited-energy prize, and further only by the league
// gift a collect of the batch owes.
class EnergyGrants {
public:
    explicit EnergyGrants(GrantLimits limits) : limits_(limits) {}

    GrantRefusal refusal(PendingAction& action, const Player& player, GrantContext& context) const;
    static bool readsRecord(const PendingAction& action);

private:
    // The save's refusal against the record's state, whose bought values hold what was folded into it.
    GrantRefusal saveRefusal(const PlayerEnergyInfo& claimed, const PlayerEnergyInfo& stored,
                             GrantContext& context) const;

    GrantLimits limits_;
};

}  // namespace bw::gameserver
