/*
 * Drives the player's weekend tournament from the search for opponents to the reward. The lasting
 * state sits in the player's record: methods take a copy with currentTournament, change it and
 * send it back whole through saveWeekendTournament. startTournamentIfCan creates the record when
 * needed and starts the search; when the match maker reports a load, isMatchLoaded_ goes up and
 * launchReadySignal waits until the record is marked as matched. getTournamentPlayers moves the
 * leaderboard's time mark when due, simulates the opponents' scores from it and ranks them with
 * the player. Those scores use the factors init reads from the remote configuration; before that
 * the header's defaults apply.
 */
#include "events/tournament/managers/weekend_tournament_manager.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <string>

#include "config/game_features.h"
#include "config/remote/remote_config.h"
#include "core/utils/u_random.h"
#include "events/tournament/managers/tournament_match_making_manager.h"
#include "events/tournament/managers/tournament_scores.h"
#include "events/tournament/tournament_actions.h"
#include "events/tournament/weekend_tournament_rewards.h"
#include "game/economy/wallet/payments_manager.h"
#include "game/economy/wallet/transaction_benefit_processor.h"
#include "platform/async/scheduler.h"
#include "platform/engine/random.h"
#include "record/holders/api.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"
#include "services/analytics/analytics_manager.h"

namespace bw {

namespace {

// One entry per payer group, indexed by the result of paymentGroupOf, which lies in 0 to 3; a new
// group needs a new entry here.
constexpr std::array<float, 4> kDefaultMultipliers{1.0f, 1.1f, 1.2f, 1.3f};
constexpr std::array<TournamentPlayerEase, 4> kEasings{TournamentPlayerEase::Linear, TournamentPlayerEase::EaseIn,
                                                       TournamentPlayerEase::EaseOut, TournamentPlayerEase::EaseInOut};

// Without a player or experience data the level counts as 0, which is below
// MIN_LEVEL_FOR_TOURNAMENT, so isTimeForTournament answers false.
std::int32_t playerLevel() {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    if (!player || !player->experienceInfo()) return 0;
    return player->experienceInfo()->json().getInt("level");
}

}  // namespace

void WeekendTournamentManager::init() {
    // The flags are cleared before the switch is tested, because the instance outlives a re-login
    // and would otherwise carry the previous session's match into the new one.
    isMatchLoaded_ = false;
    isBuildingMatchMake_ = false;
    if (!isFeatureEnabled()) return;
    initRemoteConfigValues();
    const WeekendTournament tournament = currentTournament();
    TournamentMatchMakingManager& matchMaking = TournamentMatchMakingManager::Instance();
    if (!tournament.isFinished && isTournamentMatched()) matchMaking.requestMatchMaking(tournament.id.toString());
    // The callback holds a weak pointer, so the subscription does not keep the manager alive, and
    // a load reported after its end is ignored.
    matchMaking.signalOnMatchLoaded().subscribe(&LocalApi::Instance().ManagersContext(), [weak = weak_from_this()] {
        const auto self = weak.lock();
        if (!self) return;
        self->isMatchLoaded_ = true;
        self->launchReadySignal().forget();
    });
}

bool WeekendTournamentManager::isFeatureEnabled() {
    return GameFeatures::weekendTournamentFeature();
}

WeekendTournament WeekendTournamentManager::currentTournament() {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    return player ? readWeekendTournament(*player) : WeekendTournament();
}

bool WeekendTournamentManager::isTournamentActive() const {
    return !isTournamentFinished() && isMatchLoaded_ && isTournamentMatched();
}

bool WeekendTournamentManager::isTournamentMatched() {
    const WeekendTournament tournament = currentTournament();
    // Both are needed: the search writes the mark and the start time together, and the end time
    // and elapsed share are computed from the start.
    return tournament.isMatchingDone && tournament.startTime.isTimeSet();
}

BackendTime WeekendTournamentManager::tournamentEndTime() {
    return currentTournament().startTime + TOURNAMENT_DURATION;
}

bool WeekendTournamentManager::isTournamentExpired() {
    return tournamentEndTime() < BackendTime::BackendNow();
}

bool WeekendTournamentManager::shouldUpdateLeaderboard() {
    // Strictly more than three hours must have passed; at exactly 10,800,000 the old mark still
    // holds.
    return BackendTime::BackendNow().timeSince(currentTournament().lastLeaderboardUpdate) > LEADERBOARD_UPDATE_TIME;
}

// The share runs to the last leaderboard refresh and not to now, so the opponents' scores stand
// still between refreshes. A refresh 18 hours after the start gives 18 / 72 = 0.25. After the end
// it is 1 whatever the last refresh was, so the final scores are complete.
float WeekendTournamentManager::tournamentPassedFill() {
    if (isTournamentExpired()) return 1.0f;
    const WeekendTournament tournament = currentTournament();
    return static_cast<float>(tournament.lastLeaderboardUpdate.timeSince(tournament.startTime)) /
           static_cast<float>(TOURNAMENT_DURATION);
}

float WeekendTournamentManager::randomValue() const {
    // Seeding with the low 32 bits of the start time makes each call give the same factor for the
    // same tournament and bounds, so scores do not jump between calls. The position is not part of
    // the seed: all opponents share the factor.
    const auto seed = static_cast<std::uint32_t>(currentTournament().startTime.asBackendTime() & 0xFFFF'FFFF);
    engine::Random generator(seed);
    return generator.range(randValueLowerBound, randValueUpperBound);
}

bool WeekendTournamentManager::startTournamentIfCan() {
    if (!isTimeForTournament()) return false;
    if (isTournamentActive()) return true;
    const WeekendTournament tournament = currentTournament();
    if (!tournament.isFinished && isTournamentMatched()) {
        // A running or expired tournament whose opponents are not loaded yet: its own match is loaded again.
        TournamentMatchMakingManager& matchMaking = TournamentMatchMakingManager::Instance();
        matchMaking.requestMatchMaking(tournament.id.toString());
        matchMaking.loadMatchMakings().forget();
        return false;
    }
    // A finished or missing tournament gets a fresh record first, since the search reads its id
    // from the current record. An unfinished one whose search failed keeps its id and easings and
    // is searched for again.
    if (tournament.isFinished || tournament.id.isEmpty()) startNewWeekendTournament();
    buildNewMatchMaking(false).forget();
    return false;
}

bool WeekendTournamentManager::isTimeForTournament() {
    return BackendTime::isTimeValid() && isFeatureEnabled() && playerLevel() >= MIN_LEVEL_FOR_TOURNAMENT;
}

async::Task<void> WeekendTournamentManager::buildNewMatchMaking(bool force) {
    // A second call during a running search returns at once, so repeated calls to
    // startTournamentIfCan do not start searches side by side.
    if (isBuildingMatchMake_) co_return;
    // Holds the manager alive across the wait below, after which its members are used again.
    const auto self = shared_from_this();
    isBuildingMatchMake_ = true;
    auto creating = TournamentMatchMakingManager::Instance().createMatchMaking(
        currentTournament().id.toString(), crypto::Guid::newGuid(), OPPONENTS_COUNT, force);
    const bool matched = co_await creating;
    if (!matched) {
        // The flag must fall on failure too, or no later call could retry. The record stays
        // unmatched.
        isBuildingMatchMake_ = false;
        co_return;
    }
    // Read again after the wait: saving replaces the whole tournament, so a copy taken before it
    // could undo changes made meanwhile.
    WeekendTournament tournament = currentTournament();
    if (!force) {
        // The clock starts when the opponents are found, not when the record is created. Both
        // times are equal, so the elapsed share begins at 0 and the first refresh falls due after
        // three hours. A forced search keeps the running clock.
        tournament.startTime = BackendTime::BackendNow();
        tournament.lastLeaderboardUpdate = tournament.startTime;
    }
    tournament.isMatchingDone = true;
    saveWeekendTournament(tournament);
    JSONObject params;
    params.set("event_id", eventInfo().id);
    params.set("event_name", eventInfo().name);
    AnalyticsManager::logEvent("live_op_start", params);
    isBuildingMatchMake_ = false;
}

void WeekendTournamentManager::startNewWeekendTournament() {
    WeekendTournament tournament;
    tournament.id = crypto::Guid::newGuid();
    tournament.playerEasings = getEasingForPlayerIndexes();
    saveWeekendTournament(tournament);
}

void WeekendTournamentManager::forceStartNewTournament() {
    // Finishing first clears isMatchLoaded_, so the new tournament does not count as active on the
    // strength of the old one's opponents.
    finishTournament();
    startNewWeekendTournament();
    buildNewMatchMaking(false).forget();
}

void WeekendTournamentManager::finishTournament() {
    WeekendTournament tournament = currentTournament();
    // Keeps a repeated call from sending the finished signal again for the same tournament.
    if (tournament.isFinished) return;
    tournament.isFinished = true;
    saveWeekendTournament(tournament);
    // Cleared before the signal, so a listener that asks isTournamentActive already gets false.
    isMatchLoaded_ = false;
    signalOnTournamentFinished_.emit();
}

std::vector<TournamentPlayerEase> WeekendTournamentManager::getEasingForPlayerIndexes() {
    // Positions 1 to 3 get EaseIn, the other 21 of the 24 a random curve. The draw is stored in
    // the record, so an opponent keeps its curve for the whole tournament.
    std::vector<TournamentPlayerEase> easings(TOP_PLAYERS_COUNT, TournamentPlayerEase::EaseIn);
    while (easings.size() < static_cast<std::size_t>(OPPONENTS_COUNT))
        easings.push_back(URandom::getArrayRandomElement(kEasings));
    return easings;
}

void WeekendTournamentManager::saveWeekendTournament(const WeekendTournament& tournament) {
    ApiPendingActions::Instance().addAction(std::make_shared<UpdateWeekendTournamentAction>(tournament),
                                            PendingActionMode::SaveImmediately);
}

std::int32_t WeekendTournamentManager::getCompletedTasks(std::int32_t playerIndex) const {
    const std::int32_t target =
        TournamentScores::target(playerIndex, randomValue(), baseMinutesPerTask, paymentGroupMultiplier);
    const TournamentPlayerEase ease = TournamentScores::easeOf(currentTournament().playerEasings, playerIndex);
    return TournamentScores::score(ease, tournamentPassedFill(), target);
}

// Counts from the moment the record is matched, even if the opponents are not loaded yet; tasks
// finished before the match, after the end or after finishing are not counted.
void WeekendTournamentManager::countCompletedTask() {
    if (!isFeatureEnabled() || !isTournamentMatched() || isTournamentExpired()) return;
    WeekendTournament tournament = currentTournament();
    if (tournament.isFinished) return;
    ++tournament.playerCompletedTasks;
    saveWeekendTournament(tournament);
}

std::vector<TournamentPlayer> WeekendTournamentManager::getTournamentPlayers() {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    if (!player) return {};
    // The refresh has to come before the ranking, because the simulated scores read the new time
    // mark through tournamentPassedFill. Asking for the players can therefore write to the record.
    if (shouldUpdateLeaderboard()) {
        WeekendTournament tournament = currentTournament();
        tournament.lastLeaderboardUpdate = BackendTime::BackendNow();
        saveWeekendTournament(tournament);
    }
    const TournamentMatchMakingManager& matchMaking = TournamentMatchMakingManager::Instance();
    std::vector<TournamentPlayer::Opponent> opponents;
    std::set<std::string> counted;
    std::int32_t position = 0;
    for (const std::string& id : matchMaking.getCurrentPlayersIds()) {
        // The position advances for repeated and unavailable ids too, so an opponent's simulated
        // score stays tied to its place in the list. Ids A, B, A, C give A 1, B 2 and C 4.
        ++position;
        if (!counted.insert(id).second) continue;
        if (auto opponent = matchMaking.getMatchedPlayer(id)) opponents.push_back({position, std::move(opponent)});
    }
    return TournamentPlayer::rank(
        opponents, [this](std::int32_t k) { return getCompletedTasks(k); }, TournamentPlayer::ownRecord(*player),
        getPlayerCompletedTasks());
}

std::optional<BonusGift> WeekendTournamentManager::getCurrentPlayerGift() {
    const std::vector<TournamentPlayer> players = getTournamentPlayers();
    const TournamentPlayer* own = TournamentPlayerExtensions::getMainPlayer(players);
    if (!own) return std::nullopt;
    return WeekendTournamentRewards::getGiftByPlace(own->place);
}

void WeekendTournamentManager::giveRewardToPlayer() {
    const std::optional<BonusGift> gift = getCurrentPlayerGift();
    if (!gift) return;
    ApiPendingActions::Instance().addAction(std::make_shared<WeekendTournamentRewardAction>(*gift),
                                            PendingActionMode::SaveImmediately);
    TransactionBenefitProcessor::Instance().logBenefitToAnalytics(*gift, RefererCategory::WeekendTournament,
                                                                  eventInfo(), "", GameEconomyType::Earned);
}

void WeekendTournamentManager::initRemoteConfigValues() {
    initPaymentGroupMultiplier();
    initBaseMinutesPerTask();
    initRandomValueBounds();
}

// The first check is an equality, the others are upper bounds tried in rising order. With the
// default checks 0, 5 and 10 a total of 0 gives group 0, 5 gives 1, 10 gives 2 and 11 gives 3.
std::int32_t WeekendTournamentManager::paymentGroupOf(std::int32_t totalCheck, std::int32_t check0, std::int32_t check1,
                                                      std::int32_t check2) {
    if (totalCheck == check0) return 0;
    if (totalCheck <= check1) return 1;
    if (totalCheck <= check2) return 2;
    return 3;
}

void WeekendTournamentManager::initPaymentGroupMultiplier() {
    const std::int32_t group = paymentGroupOf(PaymentsManager::getTotalCheck(), getRemoteCheck(0, 0),
                                              getRemoteCheck(1, 5), getRemoteCheck(2, 10));
    paymentGroupMultiplier = getRemoteMultiplier(group, kDefaultMultipliers[static_cast<std::size_t>(group)]);
}

void WeekendTournamentManager::initBaseMinutesPerTask() {
    baseMinutesPerTask = RemoteConfig::getFloat(RC_TOURNAMENT_KEY, "baseMinutesPerTask", 45.0f);
}

void WeekendTournamentManager::initRandomValueBounds() {
    randValueLowerBound = RemoteConfig::getFloat(RC_TOURNAMENT_KEY, "randValueLowerBound", 0.9f);
    randValueUpperBound = RemoteConfig::getFloat(RC_TOURNAMENT_KEY, "randValueUpperBound", 1.1f);
}

std::int32_t WeekendTournamentManager::getRemoteCheck(std::int32_t group, std::int32_t defaultValue) {
    // Group 1, for example, reads the key "group.1.check".
    return RemoteConfig::getInt(RC_TOURNAMENT_KEY, fmt::format("group.{0}.check", group), defaultValue);
}

float WeekendTournamentManager::getRemoteMultiplier(std::int32_t group, float defaultValue) {
    return RemoteConfig::getFloat(RC_TOURNAMENT_KEY, fmt::format("group.{0}.multiplier", group), defaultValue);
}

// Opponents can be loaded before buildNewMatchMaking has marked the record, so this looks once a
// frame until it is matched. Finishing the tournament ends the wait without a signal.
async::Task<void> WeekendTournamentManager::launchReadySignal() {
    if (isTournamentFinished() || !isFeatureEnabled()) co_return;
    const auto self = shared_from_this();
    while (!isTournamentMatched() && !isTournamentFinished()) co_await async::nextFrame();
    if (isTournamentMatched() && !isTournamentFinished()) signalOnTournamentReady_.emit();
}

}  // namespace bw
