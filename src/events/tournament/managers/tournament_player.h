#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/economy/wallet/bonus_gift.h"
#include "record/player/player_short.h"

namespace bw {

class Player;

// One leaderboard row: an opponent's short record or the player's own (`isMe`), the score shown and the place.
struct TournamentPlayer {
    std::shared_ptr<const PlayerShort> player;
    std::int32_t completedTasks = 0;
    std::int32_t place = 0;

    bool isMainPlayer() const { return player && player->isMe; }

    // An opponent and its position in the match, from 1.
    struct Opponent {
        std::int32_t position = 0;
        std::shared_ptr<const PlayerShort> player;
    };
    // The ranked leaderboard: each opponent with the score of its position, by level when all score 0, the own
    // row after the opponents it ties with and then one place up over an equal score, places from 1.
    static std::vector<TournamentPlayer> rank(const std::vector<Opponent>& opponents,
                                              const std::function<std::int32_t(std::int32_t position)>& scoreOf,
                                              std::shared_ptr<const PlayerShort> me, std::int32_t myScore);
    // The player's own record as a leaderboard row's record.
    static std::shared_ptr<const PlayerShort> ownRecord(const Player& player);
};

namespace TournamentPlayerExtensions {

const TournamentPlayer* getMainPlayer(const std::vector<TournamentPlayer>& list);
// The tie step: the own row swaps with the row directly above it when their scores are equal.
std::vector<TournamentPlayer>& movePlayerToTop(std::vector<TournamentPlayer>& list);
std::optional<BonusGift> getGift(const TournamentPlayer& player);

}  // namespace TournamentPlayerExtensions

}  // namespace bw
