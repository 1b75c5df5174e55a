#pragma once

#include "gameserver/grant_context.h"

#include "record/pending/pending_action.h"
#include "record/player/player.h"

#include <set>
#include <string>

namespace bw::gameserver {

// The wheel and the coins-for-video reward, on the server's clock: a spin gives one of the wheel's prizes and
// counts on the wheel's day (a calendar day at the player's day offset, which the first spin claiming one fixes
// and no later claim changes), at most the day's spins; the video reward gives no gift and comes once in its interval.
// The server's day and time replace those the parcel claims.
class WheelGrants {
public:
    WheelGrants();

    GrantRefusal refusal(PendingAction& action, const Player& player, GrantContext& context) const;

private:
    // The prizes' JSON texts, of every sector at every multiplier.
    std::set<std::string, std::less<>> prizes_;
};

}  // namespace bw::gameserver
