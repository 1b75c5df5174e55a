/*
 * Maps the two numbers to and from JSON under the same keys, without checking their range on
 * reading.
 */
#include "game/economy/levels/player_experience.h"

namespace bw {

void PlayerExperience::fromJSON(const JSONObject& obj) {
    level = obj.getInt("level");
    experience = obj.getInt("experience");
}

JSONObject PlayerExperience::toJSON() const {
    JSONObject obj;
    obj.set("level", level);
    obj.set("experience", experience);
    return obj;
}

}  // namespace bw
