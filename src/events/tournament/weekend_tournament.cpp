/*
 * Converts the weekend tournament to and from JSON and stores it as one key of the player's
 * ongoing events. Reading hands out an independent value, so a change to it reaches the record
 * only through writeWeekendTournament. That call builds a whole new part around the given
 * tournament and assigns it to the player.
 */
#include "events/tournament/weekend_tournament.h"

#include <exception>
#include <string>

#include "core/json/json_array.h"
#include "core/time/backend_time_extensions.h"
#include "game/economy/common/record_parts.h"
#include "platform/engine/log.h"
#include "record/player/player.h"

namespace bw {

namespace {

constexpr std::string_view kPartKey = "weekendTournament";

}  // namespace

void WeekendTournament::fromJSON(const JSONObject& obj) {
    const std::optional<std::string> stored = obj.getString("id");
    // Missing and malformed ids both become the empty id, the same value a tournament has before
    // it was ever started.
    id = stored ? crypto::Guid::parse(*stored).value_or(crypto::Guid()) : crypto::Guid();
    isMatchingDone = obj.getBool("isMatchingDone");
    startTime = BackendTimeExtensions::getTime(obj, "startTime");
    lastLeaderboardUpdate = BackendTimeExtensions::getTime(obj, "lastLeaderboardUpdate");
    isFinished = obj.getBool("isFinished");
    // The loop below appends, so without this a second read into the same object would double the
    // list.
    playerEasings.clear();
    // The number is cast without a range check. The enum has a fixed underlying type, so an
    // unlisted number such as 7 is kept and toJSON writes 7 again.
    for (const std::int32_t ease : JSONArray::readInt(obj.getArray("playerEasings")))
        playerEasings.push_back(static_cast<TournamentPlayerEase>(ease));
    playerCompletedTasks = obj.getInt("playerCompletedTasks");
}

JSONObject WeekendTournament::toJSON() const {
    JSONObject obj;
    obj.set("id", id.toString());
    obj.set("isMatchingDone", isMatchingDone);
    BackendTimeExtensions::set(obj, "startTime", startTime);
    BackendTimeExtensions::set(obj, "lastLeaderboardUpdate", lastLeaderboardUpdate);
    obj.set("isFinished", isFinished);
    std::vector<std::int32_t> easings;
    for (const TournamentPlayerEase ease : playerEasings) easings.push_back(static_cast<std::int32_t>(ease));
    obj.set("playerEasings", JSONArray::toArray(easings));
    obj.set("playerCompletedTasks", playerCompletedTasks);
    return obj;
}

WeekendTournament readWeekendTournament(const Player& player) {
    if (!player.ongoingEvents) return {};
    const std::optional<JSONObject> stored = player.ongoingEvents->json().getObject(kPartKey);
    if (!stored) return {};
    try {
        // Reads from a deep copy, so the result has no tie to the JSON held by the record.
        return JSONObject::read<WeekendTournament>(deepCopy(*stored));
    } catch (const std::exception& failure) {
        // A failed read is logged and ends in a default tournament, so callers see no exception
        // and cannot tell it from a player without a tournament.
        engine::Log::error(std::string("[WeekendTournamentManager] the stored tournament does not read (") +
                           failure.what() + "); it counts as never started");
        return {};
    }
}

void writeWeekendTournament(Player& player, const WeekendTournament& tournament) {
    // A player without ongoing events starts from an empty object; otherwise the other keys are
    // carried over in the copy.
    JSONObject ongoing = player.ongoingEvents ? deepCopy(player.ongoingEvents->json()) : JSONObject();
    ongoing.set(kPartKey, tournament.toJSON());
    player.ongoingEvents = newRecordPart(std::move(ongoing));
}

}  // namespace bw
