/*
 * Supplies a local stand-alone league for development builds by adding an event description,
 * storing a set of rivals and making a manager over them. make runs these steps in that order, so
 * the description and stored league are in place before init. storeLeague rewrites the rivals and
 * has the current manager read them again.
 */
#include "events/magic_balls/screens/dev_magic_balls_event.h"

#if BW_DEV_BUILD

#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

#include "core/secure/secured_key_value.h"

namespace bw {

namespace {

// Needs exactly 11 names: with fewer, the array would end in null pointers, which cannot be
// assigned to playerName.
constexpr std::array<const char*, DevMagicBallsEvent::kLeagueSize - 1> kRivals = {
    "Aurora", "Basil", "Clover", "Dahlia", "Elmer", "Fern", "Gus", "Hazel", "Ivy", "Juniper", "Kit"};

void describeLeague() {
    BackendEventsManager& events = BackendEventsManager::Instance();
    // An event of this type that is already described is kept, so a second make adds no duplicate.
    if (events.getActiveEventByType(BackendEventsTypes::MagicBallsEvent)) return;
    // Events already active go into the new list first, so the update carries them along with the
    // league.
    std::vector<std::shared_ptr<const BackendEventData>> described;
    for (const std::string& type : events.getActiveEventsTypes())
        described.push_back(events.getActiveEventByType(type));
    auto league = std::make_shared<BackendEventData>();
    league->id = DevMagicBallsEvent::kEventId;
    league->type = std::string(BackendEventsTypes::MagicBallsEvent);
    league->startDate = BackendTime::BackendNow();
    league->duration = DevMagicBallsEvent::kLengthMs;
    described.push_back(std::move(league));
    events.updateActiveEvents(described);
}

}  // namespace

MagicBallsPlayerContainer DevMagicBallsEvent::developmentLeague() {
    MagicBallsPlayerContainer league;
    // Ranks 0 to 5 get 180 down to 130 balls and ranks 6 to 10 get 110 down to 90. The player's
    // 120 falls in the gap, after six rivals, which makes place 7 without a tie.
    for (std::size_t i = 0; i < kRivals.size(); ++i) {
        const auto rank = static_cast<std::int32_t>(i);
        MagicBallsPlayer row;
        row.playerId = fmt::format("dev-rival-{}", rank + 1);
        row.playerName = kRivals[i];
        row.avatar = rank % 3;
        row.lastLevel = 30 - rank;
        // The places before the player's with more balls, the others with fewer.
        row.ballsCount = rank < kOwnPlace - 1 ? kBalls + 10 * (kOwnPlace - 1 - rank) : kBalls - 5 * (rank - 4);
        league.magicBallsPlayers.push_back(row);
    }
    return league;
}

void DevMagicBallsEvent::storeLeague() {
    SecuredKeyValue::write(kStorageKey, developmentLeague());
    MagicBallsEventManager::Instance().readFromStorage();
}

std::shared_ptr<MagicBallsEventManager> DevMagicBallsEvent::make() {
    describeLeague();
    if (SecuredKeyValue::readSimpleString(kStorageKey, "").empty())
        SecuredKeyValue::write(kStorageKey, developmentLeague());
    auto manager = std::make_shared<DevMagicBallsEvent>();
    manager->init();
    return manager;
}

std::int32_t DevMagicBallsEvent::getEventId() const {
    return BackendEventData::getEventId(data());
}

bool DevMagicBallsEvent::isEventFinished() const {
    return !BackendEventData::isActiveNow(data());
}

}  // namespace bw

#endif
