/*
 * Saves and loads the treasure-chest record as JSON. Both directions let the base handle its part
 * first and must use the same three keys, or a saved value won't be found on loading.
 */
#include "events/treasure_chest/player_treasure_chest.h"

#include "core/json/json_object.h"
#include "core/time/backend_time_extensions.h"

namespace bw {

void PlayerTreasureChest::fromJSON(const JSONObject& obj) {
    JSONSupport::fromJSON(obj);
    eventStartDate = BackendTimeExtensions::getTime(obj, "eventStartDate");
    gift = obj.getInt("gift");
    eventStartLevel = obj.getInt("eventStartLevel");
}

JSONObject PlayerTreasureChest::toJSON() const {
    JSONObject obj = JSONSupport::toJSON();
    BackendTimeExtensions::set(obj, "eventStartDate", eventStartDate);
    obj.set("gift", gift);
    obj.set("eventStartLevel", eventStartLevel);
    return obj;
}

}  // namespace bw
