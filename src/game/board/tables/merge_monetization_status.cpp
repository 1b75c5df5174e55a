/*
 * Converts the video counters to and from JSON; both directions must use the same keys, and
 * reading overwrites all four fields, so nothing from an earlier state survives.
 */
#include "game/board/tables/merge_monetization_status.h"

namespace bw {

JSONObject MergeMonetizationStatus::toJSON() const {
    JSONObject obj;
    obj.set("rvSpeedUps", rvSpeedUps);
    obj.set("rvUnlockedBubbles", rvUnlockedBubbles);
    obj.set("mergesOnLastRvBubble", mergesOnLastRvBubble);
    obj.set("lastUpdate", lastUpdate);
    return obj;
}

void MergeMonetizationStatus::fromJSON(const JSONObject& obj) {
    rvSpeedUps = obj.getInt("rvSpeedUps");
    rvUnlockedBubbles = obj.getInt("rvUnlockedBubbles");
    mergesOnLastRvBubble = obj.getInt("mergesOnLastRvBubble");
    lastUpdate = obj.getLong("lastUpdate");
}

}  // namespace bw
