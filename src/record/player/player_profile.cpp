/*
 * Reads and writes the profile, where only the nickname can be absent: a missing photo or petName
 * is read as an empty text and from then on written as one.
 */
#include "record/player/player_profile.h"

#include "core/json/json_object.h"

namespace bw {

void PlayerProfile::fromJSON(const JSONObject& obj) {
    nickname = obj.getString("nickname");
    photo = obj.getString("photo").value_or("");
    avatar = obj.getInt("avatar");
    petName = obj.getString("petName").value_or("");
}

JSONObject PlayerProfile::toJSON() const {
    JSONObject obj;
    if (nickname) obj.set("nickname", *nickname);
    obj.set("photo", photo);
    obj.set("avatar", avatar);
    obj.set("petName", petName);
    return obj;
}

}  // namespace bw
