#pragma once

#include "gameserver/grant_context.h"
#include "gameserver/player_database.h"

#include "record/pending/pending_action.h"
#include "record/player/player.h"

#include <cstdint>
#include <string_view>

namespace bw::gameserver {

// The weekend tournament's reward: a gift of its reward table, for the stored tournament while it is matched
// and not finished, and paid by a match the server made ("/api/tournament/get-players/" for new opponents)
// once that match has run a tournament's length, each match once. The server keeps its latest match's time and
// the count of earlier matches that ran their length unpaid (a claim delivered after the next match).
class TournamentGrants {
public:
    // A tournament's length on the server's clock may end this much before the client's.
    static constexpr std::int64_t kClockSlackMs = 60'000;

    GrantRefusal refusal(const PendingAction& action, const Player& player, GrantContext& context) const;
    static bool readsRecord(const PendingAction& action);
    // Notes a match the server made for the player now; the caller holds the player's lock.
    static void noteMatch(PlayerDatabase::Transaction& transaction, std::string_view playerId, std::int64_t now);
};

}  // namespace bw::gameserver
