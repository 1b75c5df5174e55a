/*
 * Converts a progress snapshot to and from JSON; the two methods must use the same keys, or a
 * saved value is lost on reading.
 */
#include "tools/devmenu/snapshot_storage.h"

#include "core/json/json_array.h"

namespace bw {

// Version "1.2" and name "Test" give "(1.2) Test"; with neither set the result is "() ".
std::string SnapshotStorage::displayName() const {
    return "(" + gameVersion.value_or("") + ") " + name.value_or("");
}

JSONObject SnapshotStorage::toJSON() const {
    JSONObject obj;
    obj.set("name", name);
    obj.set("gameVersion", gameVersion);
    // The key is left out without a board, and reading then gives none again, which isComplete()
    // refuses.
    if (table) obj.set("table", *table);
    obj.set("completedTasks", JSONArray::toArray(completedTasks));
    obj.set("tutorialStatuses", tutorialStatuses.toJSON());
    obj.set("energy", energy);
    obj.set("coins", coins);
    obj.set("snapshotTime", snapshotTime);
    obj.set("level", level);
    obj.set("experience", experience);
    obj.set("boardTasks", JSONArray::toArray(boardTasks));
    obj.set("experienceLocks", JSONArray::toArray(experienceLocks));
    return obj;
}

void SnapshotStorage::fromJSON(const JSONObject& obj) {
    name = obj.getString("name");
    gameVersion = obj.getString("gameVersion");
    table = obj.getObject("table");
    completedTasks = JSONArray::readInt(obj.getArray("completedTasks"));
    const std::optional<JSONObject> tutorials = obj.getObject("tutorialStatuses");
    // A missing key assigns fresh statuses, so an object that is read into twice keeps nothing
    // from the first time.
    tutorialStatuses = tutorials ? JSONObject::read<AllTutorialStatuses>(*tutorials) : AllTutorialStatuses{};
    energy = obj.getInt("energy");
    coins = obj.getInt("coins");
    snapshotTime = obj.getLong("snapshotTime");
    level = obj.getInt("level");
    experience = obj.getInt("experience");
    boardTasks = JSONArray::read<PlayerBoardTasks>(obj.getArray("boardTasks"));
    experienceLocks = JSONArray::read<PlayerExperienceLock>(obj.getArray("experienceLocks"));
}

}  // namespace bw
