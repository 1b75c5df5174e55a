#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "events/magic_balls/magic_balls_player.h"

namespace bw {

// The league in rank order, the player's own row included: most balls first, and the own row before another
// row with as many balls.
class MagicBallsLeagueTable {
public:
    MagicBallsLeagueTable(const std::vector<MagicBallsPlayer>& others, const MagicBallsPlayer& own);

    // Rows with the own row's id are the own row's, which comes from the record: they are left out.
    void sortLeague(const std::vector<MagicBallsPlayer>& others, const MagicBallsPlayer& own);
    void sortPlayers();
    // Puts the given own row in place of the held one and sorts again.
    void updateTable(const MagicBallsPlayer& own);

    // 1-based; 0 (logged) when no row has the id.
    std::int32_t getPlaceById(const std::string& id) const;
    // The row at max(place, 1); none (logged) past the end.
    std::optional<MagicBallsPlayer> getPlayerByPlace(std::int32_t place) const;
    std::int32_t lastPosition() const { return static_cast<std::int32_t>(sortedPlayers.size()); }

    std::vector<MagicBallsPlayer> sortedPlayers;
    std::string playerId;
};

}  // namespace bw
