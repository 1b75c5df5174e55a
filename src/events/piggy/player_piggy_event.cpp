/*
 * Turns a piggy-bank event into JSON and back and keeps it under one key of the player's ongoing
 * events. A read gives the caller a separate object, so edits to it do not touch the player until
 * it goes through writePiggyEvent.
 */
#include "events/piggy/player_piggy_event.h"

#include <exception>
#include <string>

#include "core/json/json_array.h"
#include "core/time/backend_time_extensions.h"
#include "game/economy/common/record_parts.h"
#include "platform/engine/log.h"
#include "record/player/player.h"

namespace bw {

namespace {

constexpr std::string_view kPartKey = "playerPiggyEvent";

}  // namespace

// The keys must match those in toJSON, or a saved value is lost on the next read.
void PlayerPiggyEvent::fromJSON(const JSONObject& obj) {
    piggyStart = BackendTimeExtensions::getTime(obj, "piggyStart");
    piggyBuyout = BackendTimeExtensions::getTime(obj, "piggyBuyout");
    piggyCoins = obj.getInt("piggyCoins");
    isSpecialOfferBought = obj.getBool("isSpecialOfferBought");
    isSpecialOfferRewardCollected = obj.getBool("isSpecialOfferRewardCollected");
    piggySmallRewardStatuses = JSONArray::readInt(obj.getArray("piggySmallRewardStatuses"));
    isItemsExpired = obj.getBool("isItemsExpired");
}

JSONObject PlayerPiggyEvent::toJSON() const {
    JSONObject obj;
    BackendTimeExtensions::set(obj, "piggyStart", piggyStart);
    BackendTimeExtensions::set(obj, "piggyBuyout", piggyBuyout);
    obj.set("piggyCoins", piggyCoins);
    obj.set("isSpecialOfferBought", isSpecialOfferBought);
    obj.set("isSpecialOfferRewardCollected", isSpecialOfferRewardCollected);
    obj.set("piggySmallRewardStatuses", JSONArray::toArray(piggySmallRewardStatuses));
    obj.set("isItemsExpired", isItemsExpired);
    return obj;
}

PlayerPiggyEvent readPiggyEvent(const Player& player) {
    if (!player.ongoingEvents) return {};
    const std::optional<JSONObject> stored = player.ongoingEvents->json().getObject(kPartKey);
    if (!stored) return {};
    // A value that fails to read must not stop the caller: it gets an event with an unknown start
    // and no coins. The stored part stays as it is until the next writePiggyEvent replaces it.
    try {
        return JSONObject::read<PlayerPiggyEvent>(deepCopy(*stored));
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("[PiggyEventManager] the stored piggy bank does not read (") + failure.what() +
                           "); it counts as never started");
        return {};
    }
}

void writePiggyEvent(Player& player, const PlayerPiggyEvent& event) {
    // The copy keeps the other events' keys and leaves the old part unchanged for whoever still
    // holds it. A player without ongoing events starts from an empty object.
    JSONObject ongoing = player.ongoingEvents ? deepCopy(player.ongoingEvents->json()) : JSONObject();
    ongoing.set(kPartKey, event.toJSON());
    player.ongoingEvents = newRecordPart(std::move(ongoing));
}

}  // namespace bw
