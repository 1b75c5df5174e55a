/*
 * Turns a match's opponents and the player's own record into ranked leaderboard rows. The rank
 * method scores and sorts them, lets movePlayerToTop settle the player's tie, and only then
 * numbers the places, which getGift later uses to find a reward. The own row is known by the
 * record's isMe mark, which ownRecord sets.
 */
#include "events/tournament/managers/tournament_player.h"

#include <algorithm>

#include "events/tournament/weekend_tournament_rewards.h"
#include "record/player/player.h"

namespace bw {

namespace {

// A record without experience counts as level 0 and so sorts last.
std::int32_t levelOf(const PlayerShort& player) {
    return player.experienceInfo ? player.experienceInfo->json().getInt("level") : 0;
}

}  // namespace

std::vector<TournamentPlayer> TournamentPlayer::rank(const std::vector<Opponent>& opponents,
                                                     const std::function<std::int32_t(std::int32_t)>& scoreOf,
                                                     std::shared_ptr<const PlayerShort> me, std::int32_t myScore) {
    std::vector<TournamentPlayer> list;
    for (const Opponent& opponent : opponents) list.push_back({opponent.player, scoreOf(opponent.position), 0});
    const bool allAtZero =
        std::all_of(list.begin(), list.end(), [](const auto& row) { return row.completedTasks == 0; });
    // Done before the own row joins, so levels order only the opponents. It reads each record, so
    // no opponent's record may be null here.
    if (allAtZero) {
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return levelOf(*a.player) > levelOf(*b.player); });
    }
    list.push_back({std::move(me), myScore, 0});
    // Stability matters: tied opponents keep their earlier order and the own row, added last,
    // lands behind them. Scores 5, 3, 3 and an own 3 give 5, 3, 3, own; the tie step makes it 5,
    // 3, own, 3, so the own place is 3.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.completedTasks > b.completedTasks; });
    TournamentPlayerExtensions::movePlayerToTop(list);
    for (std::size_t i = 0; i < list.size(); ++i) list[i].place = static_cast<std::int32_t>(i + 1);
    return list;
}

std::shared_ptr<const PlayerShort> TournamentPlayer::ownRecord(const Player& player) {
    auto own = std::make_shared<PlayerShort>();
    own->fullId = player.fullId;
    if (player.profile) own->profile = player.profile;
    own->experienceInfo = player.experienceInfo();
    own->worlds = player.worlds;
    own->updated = player.updated;
    own->isMe = true;
    return own;
}

const TournamentPlayer* TournamentPlayerExtensions::getMainPlayer(const std::vector<TournamentPlayer>& list) {
    const auto found = std::find_if(list.begin(), list.end(), [](const auto& row) { return row.isMainPlayer(); });
    return found != list.end() ? &*found : nullptr;
}

std::vector<TournamentPlayer>& TournamentPlayerExtensions::movePlayerToTop(std::vector<TournamentPlayer>& list) {
    const auto own = std::find_if(list.begin(), list.end(), [](const auto& row) { return row.isMainPlayer(); });
    // The first row has none above it, so std::prev would be invalid there.
    if (own != list.end() && own != list.begin()) {
        const auto above = std::prev(own);
        if (above->completedTasks == own->completedTasks) std::iter_swap(above, own);
    }
    return list;
}

// Needs a row that rank has numbered; a fresh row still has place 0.
std::optional<BonusGift> TournamentPlayerExtensions::getGift(const TournamentPlayer& player) {
    return WeekendTournamentRewards::getGiftByPlace(player.place);
}

}  // namespace bw
