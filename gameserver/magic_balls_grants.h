#pragma once

#include "gameserver/grant_context.h"

#include "record/pending/pending_action.h"
#include "record/player/player.h"

namespace bw::gameserver {

// The league gift: collected once per event, for a place of 0 or more, which grants the gift of its place
// class. The gift's boosters that follow the collect in its batch are the gift's and come out of no budget; its
// unlimited energy is the energy save's to take (EnergyGrants).
class MagicBallsGrants {
public:
    enum class Verdict { NotLeague, Gift, Refused };

    struct Check {
        Verdict verdict = Verdict::NotLeague;
        GrantRefusal refusal;
    };

    // A collect accepted answers NotLeague and sets the owed gift; a booster of the owed gift answers Gift and
    // is then no other check's.
    Check check(const PendingAction& action, const Player& player, GrantContext& context) const;
    static bool readsRecord(const PendingAction& action);
};

}  // namespace bw::gameserver
