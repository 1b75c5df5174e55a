/*
 * Maps the merge part of the player record to and from JSON, using the same keys in both
 * directions so that what toJSON writes fromJSON can read. Most parts are RawJsonRecord types
 * whose content passes through uninterpreted, while the merge tables are split into id, revision
 * and board. A new field needs a line in both methods, or it is lost when the record is next
 * written.
 */
#include "server/player/merge_player.h"

#include "core/json/json_extensions.h"
#include "server/player/record_reading.h"

namespace bw {

// Assigns every field, so nothing of an earlier read remains. The part pointers are rebound rather
// than filled in place: a holder that copied one of them earlier keeps the earlier object.
void MergePlayer::fromJSON(const JSONObject& obj) {
    experienceInfo = readPart<PlayerExperience>(obj, "experienceInfo");
    mergeTables = JsonExtensions::readArray<PlayerMergeTable>(obj, "mergeTables");
    knownMergeItems = JSONArray::readString(obj.getArray("knownMergeItems"));
    storeOffer = readPart<MergeStoreOffer>(obj, "storeOffer");
    tutorialStatuses = readPart<AllTutorialStatuses>(obj, "tutorialStatuses");
    dailyTasksStatus = readPart<DailyTasksStatus>(obj, "dailyTasksStatus");
    dailyTimerTaskStatus = readPart<DailyTimerTaskStatus>(obj, "dailyTimerTaskStatus");
    energyInfo = readPart<PlayerEnergyInfo>(obj, "energyInfo");
    flashSaleInfo = readPart<PlayerFlashSaleInfo>(obj, "flashSaleInfo");
    pendingFreeItems = readPart<PendingFreeItems>(obj, "pendingFreeItems");
    dailyDeals = readPart<PlayerDailyDeals>(obj, "dailyDeals");
    boardTasks = JsonExtensions::readArray<PlayerBoardTasks>(obj, "boardTasks");
    experienceLocks = JsonExtensions::readArray<PlayerExperienceLock>(obj, "experienceLocks");
}

JSONObject MergePlayer::toJSON() const {
    JSONObject obj;
    writePart(obj, "experienceInfo", experienceInfo);
    obj.set("mergeTables", mergeTables);
    obj.set("knownMergeItems", JSONArray::toArray(knownMergeItems));
    // On an object that was never read this pointer is still null, unlike the other parts, which
    // start as empty records.
    writePart(obj, "storeOffer", storeOffer);
    writePart(obj, "tutorialStatuses", tutorialStatuses);
    writePart(obj, "dailyTasksStatus", dailyTasksStatus);
    writePart(obj, "dailyTimerTaskStatus", dailyTimerTaskStatus);
    writePart(obj, "energyInfo", energyInfo);
    writePart(obj, "flashSaleInfo", flashSaleInfo);
    writePart(obj, "pendingFreeItems", pendingFreeItems);
    writePart(obj, "dailyDeals", dailyDeals);
    obj.set("boardTasks", boardTasks);
    obj.set("experienceLocks", experienceLocks);
    return obj;
}

}  // namespace bw
