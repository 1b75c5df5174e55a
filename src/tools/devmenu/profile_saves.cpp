/*
 * Turns the switcher's profiles into JSON and back, finds one by its device id and builds the
 * short text it is shown with.
 */
#include "tools/devmenu/profile_saves.h"

#include "core/json/json_array.h"

namespace bw {

std::string ProfileSave::displayText() const {
    // An id shorter than six characters is shown whole, as substr stops at the end of the string.
    return name + " (" + userId.substr(0, 6) + ")";
}

JSONObject ProfileSave::toJSON() const {
    JSONObject obj;
    obj.set("userId", userId);
    obj.set("name", name);
    return obj;
}

void ProfileSave::fromJSON(const JSONObject& obj) {
    // A missing key becomes an empty string instead of failing the read.
    userId = obj.getString("userId").value_or("");
    name = obj.getString("name").value_or("");
}

const ProfileSave* ProfileSaves::find(const std::string& userId) const {
    for (const ProfileSave& save : saves) {
        // The pointer refers into saves, so adding or removing profiles can invalidate it.
        if (save.userId == userId) return &save;
    }
    return nullptr;
}

JSONObject ProfileSaves::toJSON() const {
    JSONObject obj;
    obj.set("saves", JSONArray::toArray(saves));
    return obj;
}

void ProfileSaves::fromJSON(const JSONObject& obj) {
    saves = JSONArray::read<ProfileSave>(obj.getArray("saves"));
}

}  // namespace bw
