/*
 * Converts the player record between its JSON and the ApiPlayer fields, handing each nested part
 * to that part's own fromJSON or toJSON through readPart and writePart. Reading replaces each part
 * with a newly made object, so a pointer taken from this record earlier keeps the old part.
 */
#include "record/player/api_player.h"

#include "record/player/record_reading.h"

namespace bw {

void ApiPlayer::fromJSON(const JSONObject& obj) {
    id = obj.getString("id");
    previousId = obj.getString("previousId");
    displayId = obj.getString("displayId");
    created = obj.getLong("created");
    profile = readPart<PlayerProfile>(obj, "profile");
    coreData = readPart<PlayerCoreData>(obj, "coreData");
    // Read also when missing, so a record without a merge part still gets its default store offer.
    mergeData =
        std::make_shared<MergePlayer>(JSONObject::read<MergePlayer>(obj.getObject("mergeData").value_or(JSONObject())));
    worlds = readPart<RawJsonRecord>(obj, "worlds");
    ongoingEvents = readPart<RawJsonRecord>(obj, "ongoingEvents");
    launch = obj.getInt("launch");
}

// An absent id and a null part leave their keys out, while created and launch are written even
// when 0. A part that was missing when read is written back as its default record, because reading
// leaves no part null.
JSONObject ApiPlayer::toJSON() const {
    JSONObject obj;
    if (id) obj.set("id", *id);
    if (previousId) obj.set("previousId", *previousId);
    if (displayId) obj.set("displayId", *displayId);
    obj.set("created", created);
    writePart(obj, "profile", profile);
    writePart(obj, "coreData", coreData);
    writePart(obj, "mergeData", mergeData);
    writePart(obj, "worlds", worlds);
    writePart(obj, "ongoingEvents", ongoingEvents);
    obj.set("launch", launch);
    return obj;
}

}  // namespace bw
