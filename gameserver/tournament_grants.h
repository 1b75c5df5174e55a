#pragma once

#include "gameserver/grant_context.h"

#include "record/pending/pending_action.h"
#include "record/player/player.h"

namespace bw::gameserver {

// The weekend tournament's reward: a gift of its reward table, for the stored tournament while it is matched
// and not finished, once per tournament.
class TournamentGrants {
public:
    GrantRefusal refusal(const PendingAction& action, const Player& player, GrantContext& context) const;
    static bool readsRecord(const PendingAction& action);
};

}  // namespace bw::gameserver
