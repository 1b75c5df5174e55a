#pragma once

#include <cstdint>
#include <vector>

#include "core/json/json_support.h"
#include "core/time/backend_time.h"
#include "platform/crypto/guid.h"

namespace bw {

class Player;

// How long a weekend tournament runs from its match, in milliseconds.
constexpr std::int64_t kWeekendTournamentDuration = 259'200'000;

// The easing of one opponent position's simulated score; any other stored number reads as linear.
enum class TournamentPlayerEase : std::int32_t { Linear = 1, EaseIn = 2, EaseOut = 3, EaseInOut = 4 };

// "weekendTournament" of the ongoing events: the current or last weekend tournament.
class WeekendTournament : public JSONSupport {
public:
    // Empty while no tournament was ever started.
    crypto::Guid id;
    bool isMatchingDone = false;
    // Unknown until the opponents are found.
    BackendTime startTime;
    // The time up to which the opponents' scores have advanced.
    BackendTime lastLeaderboardUpdate;
    bool isFinished = false;
    // One entry an opponent position, the first opponent's first.
    std::vector<TournamentPlayerEase> playerEasings;
    // The main world's tasks the player finished while the tournament ran: the player's own score.
    std::int32_t playerCompletedTasks = 0;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// A copy of the record's tournament; a missing part reads as a new record, an unreadable one too (logged).
WeekendTournament readWeekendTournament(const Player& player);
// Writes a new ongoing-events part whose "weekendTournament" is the given one; the other keys stay as they are.
void writeWeekendTournament(Player& player, const WeekendTournament& tournament);

}  // namespace bw
