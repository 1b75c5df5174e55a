#pragma once

#include <string>

#include "events/magic_balls/magic_balls_player.h"

namespace bw::test {

// `count` other players, the first `above` of them with more balls than the player's 0 (100, 95, ...), the rest
// with 0; levels 20, 19, ... and the avatars 0, 1, 2 in turn.
inline MagicBallsPlayerContainer leagueRows(int count, int above) {
    MagicBallsPlayerContainer container;
    for (int i = 0; i < count; ++i) {
        MagicBallsPlayer row;
        row.playerId = "rival-" + std::to_string(i + 1);
        row.playerName = "Rival " + std::to_string(i + 1);
        row.ballsCount = i < above ? 100 - 5 * i : 0;
        row.lastLevel = 20 - i;
        row.avatar = i % 3;
        container.magicBallsPlayers.push_back(row);
    }
    return container;
}

}  // namespace bw::test
