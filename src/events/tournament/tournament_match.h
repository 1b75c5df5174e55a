#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/json_support.h"
#include "platform/crypto/guid.h"

namespace bw {

class Player;

// One match of a tournament: the opponents the game server found for it, by `fullId`, in its order.
class TournamentMatch : public JSONSupport {
public:
    TournamentMatch() : matchId(crypto::Guid::newGuid()) {}

    // None when the stored match has no "tournamentId".
    std::optional<std::string> tournamentId = std::string();
    crypto::Guid matchId;
    std::vector<std::string> playerIds;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// A copy of the record's "tournamentMatches"; a missing list reads empty, an unreadable one too (logged).
std::vector<TournamentMatch> readTournamentMatches(const Player& player);
// Replaces the first stored match of the same `matchId`, or appends the match; the other keys stay as they are.
void storeTournamentMatch(Player& player, const TournamentMatch& match);

}  // namespace bw
