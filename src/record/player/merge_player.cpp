/*
 * Reads and writes the merge part key by key, keeping the nested records as raw JSON. Single
 * records go through readPart and writePart as shared parts; the lists are held by value, so
 * copying a MergePlayer copies the lists but shares the single records. A key added to fromJSON
 * must also be added to toJSON, or it is lost when the record is written again.
 */
#include "record/player/merge_player.h"

#include "core/json/json_extensions.h"
#include "record/player/record_reading.h"

namespace bw {

// Each readPart makes a new object, so this detaches the record from parts that others still hold.
// To change a part for its holders too, change the existing object and do not read again.
void MergePlayer::fromJSON(const JSONObject& obj) {
    experienceInfo = readPart<RawJsonRecord>(obj, "experienceInfo");
    mergeTables = JsonExtensions::readArray<RawJsonRecord>(obj, "mergeTables");
    knownMergeItems = JSONArray::readString(obj.getArray("knownMergeItems"));
    // Ends the null state that storeOffer has in a new object, even when the key is missing.
    storeOffer = readPart<RawJsonRecord>(obj, "storeOffer");
    tutorialStatuses = readPart<RawJsonRecord>(obj, "tutorialStatuses");
    dailyTasksStatus = readPart<RawJsonRecord>(obj, "dailyTasksStatus");
    dailyTimerTaskStatus = readPart<RawJsonRecord>(obj, "dailyTimerTaskStatus");
    energyInfo = readPart<RawJsonRecord>(obj, "energyInfo");
    flashSaleInfo = readPart<RawJsonRecord>(obj, "flashSaleInfo");
    pendingFreeItems = readPart<RawJsonRecord>(obj, "pendingFreeItems");
    dailyDeals = readPart<RawJsonRecord>(obj, "dailyDeals");
    boardTasks = JsonExtensions::readArray<RawJsonRecord>(obj, "boardTasks");
    experienceLocks = JsonExtensions::readArray<RawJsonRecord>(obj, "experienceLocks");
}

JSONObject MergePlayer::toJSON() const {
    JSONObject obj;
    writePart(obj, "experienceInfo", experienceInfo);
    obj.set("mergeTables", mergeTables);
    obj.set("knownMergeItems", JSONArray::toArray(knownMergeItems));
    // Left out while storeOffer is null, as in a MergePlayer that was never read; after any
    // fromJSON the key is written.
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
