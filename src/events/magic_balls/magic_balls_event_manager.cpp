/*
 * Keeps the league, ranks the player in it and pays out the gift for the place reached. Startup
 * asks the server for the league and, on its error, loads the stored one; the rows go into
 * container_, from which leagueTable_ is built together with the player's own row. Place and prize
 * are then read from that table. collectReward checks both the stored flag and the player's record
 * before it queues anything.
 */
#include "events/magic_balls/magic_balls_event_manager.h"

#include "config/game_features.h"
#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "core/translation/translation.h"
#include "events/magic_balls/api_magic_balls_event.h"
#include "events/magic_balls/collect_magic_balls_reward_action.h"
#include "events/magic_balls/magic_balls_gift_manager.h"
#include "game/economy/rewards/event_gift_credit.h"
#include "record/holders/api.h"
#include "record/pending/api_pending_actions.h"

namespace bw {

namespace {

// Null before the Api exists or while it has no player, so callers must check the result.
const Player* currentPlayer() {
    if (!Api::hasInstance()) return nullptr;
    return Api::Instance().currentPlayer().get();
}

}  // namespace

MagicBallsEventManager::MagicBallsEventManager()
    : isRewardCollected_(KeyValue::readBool(kRewardCollectedKey)),
      isShouldToGetAReward_(KeyValue::readBool(kShouldGetRewardKey)),
      isTutorialShowed_(KeyValue::readBool(kTutorialShowedKey)) {}

bool MagicBallsEventManager::isFeatureEnabled() {
    return GameFeatures::magicBallsEventFeature();
}

// Returned by reference so that other code can assign the route; finishEvent does nothing while it
// is empty.
std::function<void()>& MagicBallsEventManager::endRoute() {
    static std::function<void()> route;  // current() slot (core/runtime/current_slot.h).
    return route;
}

void MagicBallsEventManager::init() {
    readFromStorage();
    tryToSoftStart();
}

void MagicBallsEventManager::readFromStorage() {
    ApiMagicBallsEvent::Instance().getMyLeague([](const JSONArray& /*league*/) {},
                                               [weak = weak_from_this()] {
                                                   if (const auto self = weak.lock()) self->readStoredLeague();
                                               });
}

void MagicBallsEventManager::readStoredLeague() {
    SecuredKeyValue::readAsyncUiThread<MagicBallsPlayerContainer>(
        std::string(kStorageKey), std::nullopt, std::nullopt,
        [weak = weak_from_this()](const std::optional<MagicBallsPlayerContainer>& stored) {
            const auto self = weak.lock();
            // With nothing stored the manager stays as it was, without a table if none was built
            // before.
            if (!self || !stored) return;
            self->container_ = *stored;
            self->buildTable();
        });
}

void MagicBallsEventManager::tryToSoftStart() {
    // Starting an event has no behaviour yet: the check only refreshes the server's description.
    refreshData();
}

void MagicBallsEventManager::setMagicBallsPlayers(const JSONArray& players) {
    const std::vector<MagicBallsPlayer> rows = JSONArray::read<MagicBallsPlayer>(players);
    container_.magicBallsPlayers.insert(container_.magicBallsPlayers.end(), rows.begin(), rows.end());
    buildTable();
    saveToStorage();
}

// emplace discards the previous table. The own row is passed separately because container_ holds
// the rows received for the league and is what gets stored.
void MagicBallsEventManager::buildTable() {
    leagueTable_.emplace(container_.magicBallsPlayers, getPlayerForLeagueTable());
}

MagicBallsPlayer MagicBallsEventManager::getPlayerForLeagueTable() const {
    MagicBallsPlayer own;
    if (const Player* player = currentPlayer()) own.playerId = player->fullId.value_or("");
    // A virtual call, so a derived manager supplies its own count here.
    own.ballsCount = getCorrectBallsCount();
    own.lastLevel = levels.currentLevel ? levels.currentLevel() : 0;
    own.playerName = Translation::_("Me");
    return own;
}

// The result may be null, and it replaces the earlier description even then. getEndTime does not
// refresh, so it answers from the last description fetched.
void MagicBallsEventManager::refreshData() {
    data_ = BackendEventsManager::Instance().getActiveEventByType(BackendEventsTypes::MagicBallsEvent);
}

bool MagicBallsEventManager::isActiveOnBackend() {
    refreshData();
    return BackendEventData::isActiveNow(data_.get());
}

bool MagicBallsEventManager::isEventActive() {
    // The server check comes first and refreshes the description, even when the player turns out
    // not to take part.
    return isActiveOnBackend() && isActiveForPlayer();
}

void MagicBallsEventManager::finishEvent() {
    if (const std::function<void()>& route = endRoute()) route();
}

void MagicBallsEventManager::updateLeagueTable() {
    // Without a table there is no row to refresh, but the league is stored all the same.
    if (leagueTable_) leagueTable_->updateTable(getPlayerForLeagueTable());
    saveToStorage();
}

void MagicBallsEventManager::saveToStorage() {
    SecuredKeyValue::writeAsyncLater(std::string(kStorageKey), container_);
}

BackendTime MagicBallsEventManager::getEndTime() const {
    return BackendEventData::getEndTime(data_.get());
}

std::int32_t MagicBallsEventManager::getCurrentPlace() const {
    const Player* player = currentPlayer();
    if (!leagueTable_ || !player) return 0;
    // The id must be formed as in getPlayerForLeagueTable, or the own row would not be found.
    return leagueTable_->getPlaceById(player->fullId.value_or(""));
}

bool MagicBallsEventManager::isPlayerPlace(std::int32_t place) const {
    // Places start at 1, so without a table, where the current place is 0, no real place matches.
    return place == getCurrentPlace();
}

BonusGift MagicBallsEventManager::getPrizeForPlace() const {
    return MagicBallsGiftManager::Instance().getGiftForPosition(getCurrentPlace());
}

bool MagicBallsEventManager::wasRewardCollectedInRecord() const {
    const Player* player = currentPlayer();
    if (!player) return false;
    const std::optional<MagicBallsCollectedReward> collected = readMagicBallsCollectedReward(*player);
    // An entry for another event does not count: a note for event 7 leaves the gift of event 8
    // open.
    return collected && collected->eventId == getEventId();
}

bool MagicBallsEventManager::collectReward() {
    // The flag is this manager's stored preference, while the record belongs to the player; either
    // one is enough to refuse.
    if (isRewardCollected_ || wasRewardCollectedInRecord()) return false;
    const auto collect = std::make_shared<CollectMagicBallsRewardAction>(getEventId(), getCurrentPlace());
    // The note goes in before the gift, since the credit relies on it. If it is refused, nothing
    // is credited and the flag stays unset, so the collect can be tried again.
    if (!ApiPendingActions::Instance().addAction(collect, PendingActionMode::SaveImmediately)) return false;
    creditEventGift(getPrizeForPlace(), RefererCategory::MagicBallsEvent);
    // Set after the credit has been queued; the stored copy makes the next manager start with the
    // gift already collected.
    isRewardCollected_ = true;
    KeyValue::writeBool(kRewardCollectedKey, true);
    return true;
}

}  // namespace bw
