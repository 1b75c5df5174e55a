/*
 * Fills the short record from JSON; isMe and socialAccount are not touched by a read.
 */
#include "record/player/player_short.h"

#include "core/json/json_extensions.h"
#include "record/player/record_reading.h"

namespace bw {

void PlayerShort::fromJSON(const JSONObject& obj) {
    fullId = obj.getString("fullId");
    profile = readPart<PlayerProfile>(obj, "profile");
    // When the key gives nothing, the pointer stays as it was, null in a new object, whereas
    // readPart would put a default record there.
    if (auto social = JsonExtensions::readOptionalKey<RawJsonRecord>(obj, "socialId"))
        socialId = std::make_shared<RawJsonRecord>(std::move(*social));
    worlds = readPart<RawJsonRecord>(obj, "worlds");
    updated = obj.getLong("updated");
    experienceInfo = readPart<RawJsonRecord>(obj, "experienceInfo");
}

}  // namespace bw
