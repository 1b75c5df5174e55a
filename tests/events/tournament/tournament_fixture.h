#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/game_features.h"
#include "core/json/json_object.h"
#include "core/subjects/manual_subject_context.h"
#include "events/tournament/managers/api_tournament.h"
#include "events/tournament/managers/tournament_match_making_manager.h"
#include "events/tournament/managers/weekend_tournament_manager.h"
#include "events/tournament/tournament_actions.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/levels/player_experience.h"
#include "platform/async/scheduler.h"
#include "support/economy/economy_fixture.h"

namespace bw::test {

constexpr std::int64_t kHourMs = 3'600'000;

// Answers the tournament's requests from a list of players and keeps every request it got.
class FakeApiTournament final : public ApiTournament {
public:
    async::Task<std::optional<std::vector<PlayerShort>>> getResponse(ApiGetTournamentMatchesRequest request) override {
        requests.push_back(request);
        for (int frame = 0; frame < delayFrames; ++frame) co_await async::nextFrame();
        if (!answers) co_return std::nullopt;
        if (request.matchWithNew) co_return *answers;
        std::vector<PlayerShort> listed;
        for (const std::string& id : request.playerIds)
            for (const PlayerShort& player : *answers)
                if (player.fullId == id) listed.push_back(player);
        co_return listed;
    }

    // None: every request fails.
    std::optional<std::vector<PlayerShort>> answers;
    std::vector<ApiGetTournamentMatchesRequest> requests;
    // Frames each answer takes.
    int delayFrames = 0;
};

// A short record of the given id and level.
inline PlayerShort shortPlayer(const std::string& id, std::int32_t level = 1) {
    PlayerShort player;
    player.fullId = id;
    player.experienceInfo = newRecordPart(PlayerExperience(level, 0).toJSON());
    return player;
}

// Players "p1".."pN", of level 1.
inline std::vector<PlayerShort> players(int count) {
    std::vector<PlayerShort> list;
    for (int i = 1; i <= count; ++i) list.push_back(shortPlayer("p" + std::to_string(i)));
    return list;
}

inline FeatureSwitches tournamentSwitch(bool on) {
    FeatureSwitches switches;
    switches.weekendTournamentFeature = on;
    return switches;
}

// Over the economy fixture `Base`: a fresh record of a level-3 player, the fake server and both tournament
// managers installed (not yet initialised); the switch as the test asks.
template <class Base>
class TournamentFixtureOver : public Base {
protected:
    explicit TournamentFixtureOver(bool switchOn = true) : switches(tournamentSwitch(switchOn)) {
        setLevel(3);
        ApiTournament::installForTests(&api);
        TournamentMatchMakingManager::installForTests(&matchMaking);
        WeekendTournamentManager::installForTests(&tournament);
    }
    ~TournamentFixtureOver() override {
        WeekendTournamentManager::installForTests(nullptr);
        TournamentMatchMakingManager::installForTests(nullptr);
        ApiTournament::installForTests(nullptr);
    }

    void setLevel(std::int32_t level) {
        this->record().mergeData->experienceInfo = newRecordPart(PlayerExperience(level, 0).toJSON());
    }
    void initManagers() {
        matchMaking.init();
        tournament.init();
    }
    // Puts the tournament in the record as the game server would have it.
    void storeTournament(const WeekendTournament& stored) {
        this->queue.pending.addAction(std::make_shared<UpdateWeekendTournamentAction>(stored),
                                      PendingActionMode::SaveLater);
    }
    void storeMatch(const TournamentMatch& match) {
        this->queue.pending.addAction(std::make_shared<UpdateTournamentMatchAction>(match),
                                      PendingActionMode::SaveLater);
    }
    // A matched tournament started the given hours ago, its leaderboard refreshed at the start, its match of the
    // given players stored.
    WeekendTournament startedAgo(std::int64_t hours, const std::vector<std::string>& playerIds) {
        WeekendTournament started;
        started.id = crypto::Guid::newGuid();
        started.isMatchingDone = true;
        started.startTime = BackendTime::BackendNow() - hours * kHourMs;
        started.lastLeaderboardUpdate = started.startTime;
        started.playerEasings = WeekendTournamentManager::getEasingForPlayerIndexes();
        storeTournament(started);
        TournamentMatch match;
        match.tournamentId = started.id.toString();
        match.playerIds = playerIds;
        storeMatch(match);
        return started;
    }
    static std::vector<std::string> idsOf(const std::vector<PlayerShort>& list) {
        std::vector<std::string> ids;
        for (const PlayerShort& player : list) ids.push_back(player.fullId.value_or(""));
        return ids;
    }
    WeekendTournament stored() { return readWeekendTournament(this->record()); }
    // Starts a tournament and lets its search finish.
    void startAndMatch() {
        tournament.startTournamentIfCan();
        this->loop.stepUntil([&] { return !tournament.isBuildingMatchMake(); });
    }

    ScopedFeatureSwitches switches;
    // What the tests' own subscriptions live in.
    ManualSubjectContext testContext;
    FakeApiTournament api;
    TournamentMatchMakingManager matchMaking;
    WeekendTournamentManager tournament;
};

using TournamentFixture = TournamentFixtureOver<EconomyFixture>;

}  // namespace bw::test
