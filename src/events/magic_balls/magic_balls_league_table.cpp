/*
 * Keeps the league as one vector in rank order, so a row's place is its index plus one. Building
 * the table and updating the own row both end in sortPlayers, and the two place lookups depend on
 * that order. The held playerId marks the own row for the tie rule, so it has to be set before
 * sorting.
 */
#include "events/magic_balls/magic_balls_league_table.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace bw {

MagicBallsLeagueTable::MagicBallsLeagueTable(const std::vector<MagicBallsPlayer>& others, const MagicBallsPlayer& own) {
    sortLeague(others, own);
}

void MagicBallsLeagueTable::sortLeague(const std::vector<MagicBallsPlayer>& others, const MagicBallsPlayer& own) {
    playerId = own.playerId;
    sortedPlayers.clear();
    std::copy_if(others.begin(), others.end(), std::back_inserter(sortedPlayers),
                 [&own](const MagicBallsPlayer& row) { return row.playerId != own.playerId; });
    sortedPlayers.push_back(own);
    sortPlayers();
}

// Rivals with equal counts keep their earlier relative order because the sort is stable. Testing
// both ids makes the comparison false for a row against itself, as std::stable_sort requires.
void MagicBallsLeagueTable::sortPlayers() {
    std::stable_sort(sortedPlayers.begin(), sortedPlayers.end(),
                     [this](const MagicBallsPlayer& a, const MagicBallsPlayer& b) {
                         if (a.ballsCount != b.ballsCount) return a.ballsCount > b.ballsCount;
                         return a.playerId == playerId && b.playerId != playerId;
                     });
}

void MagicBallsLeagueTable::updateTable(const MagicBallsPlayer& own) {
    // The search uses the id held so far; playerId changes only afterwards, so an own row that
    // comes with a new id still replaces the old one.
    const auto held = std::find_if(sortedPlayers.begin(), sortedPlayers.end(),
                                   [this](const MagicBallsPlayer& row) { return row.playerId == playerId; });
    if (held != sortedPlayers.end())
        *held = own;
    else
        sortedPlayers.push_back(own);
    playerId = own.playerId;
    sortPlayers();
}

std::int32_t MagicBallsLeagueTable::getPlaceById(const std::string& id) const {
    const auto found = std::find_if(sortedPlayers.begin(), sortedPlayers.end(),
                                    [&id](const MagicBallsPlayer& row) { return row.playerId == id; });
    if (found == sortedPlayers.end()) {
        engine::Log::exception("There is no player with Id: " + id);
        return 0;
    }
    return static_cast<std::int32_t>(found - sortedPlayers.begin()) + 1;
}

std::optional<MagicBallsPlayer> MagicBallsLeagueTable::getPlayerByPlace(std::int32_t place) const {
    // Raising the place to at least 1 before subtracting keeps the unsigned index from wrapping:
    // place 0 gives index 0, and place 5 in a league of four gives index 4, which is past the end.
    const std::size_t index = static_cast<std::size_t>(std::max(place, 1) - 1);
    if (index >= sortedPlayers.size()) {
        engine::Log::exception("Your player position in top is higher than top size");
        return std::nullopt;
    }
    return sortedPlayers[index];
}

}  // namespace bw
