/*
 * Reads and writes one ladder cycle under the same three keys in both directions, so the text kept
 * in the preferences gives back its count and both times.
 */
#include "game/economy/ladder/player_multiple_rewarded.h"

#include "core/json/json_object.h"
#include "core/time/backend_time_extensions.h"

namespace bw {

void PlayerMultipleRewarded::fromJSON(const JSONObject& obj) {
    count = obj.getInt("count");
    lastFinish = BackendTimeExtensions::getTime(obj, "lastFinish");
    startTime = BackendTimeExtensions::getTime(obj, "startTime");
}

JSONObject PlayerMultipleRewarded::toJSON() const {
    JSONObject obj;
    obj.set("count", count);
    BackendTimeExtensions::set(obj, "lastFinish", lastFinish);
    BackendTimeExtensions::set(obj, "startTime", startTime);
    return obj;
}

}  // namespace bw
