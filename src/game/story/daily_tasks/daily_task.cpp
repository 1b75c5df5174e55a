/*
 * Converts daily deliveries and the day's status to and from JSON, and supplies the texts and
 * prizes shown for a delivery. The status nests its saved delivery as an object, so reading a
 * status also reads that delivery.
 */
#include "game/story/daily_tasks/daily_task.h"

#include "core/json/json_array.h"
#include "core/time/backend_time_extensions.h"
#include "core/translation/translation.h"

namespace bw {

std::string DailyTask::taskId() const {
    return "daily.task." + std::to_string(dailyTaskId);
}

std::string DailyTask::toastIfCanNotFinishTask() const {
    return Translation::_("This task requires more items");
}

std::vector<ExtendedMergeItemPrize> DailyTask::getPrizes() const {
    return ExtendedMergeItemPrizeExtensions::convertToExtendedPrize(prizes);
}

JSONObject DailyTask::toJSON() const {
    JSONObject obj;
    // The key holds the bare index, not the string from taskId(): index 2 is stored as 2, while
    // taskId() gives "daily.task.2".
    obj.set("taskId", dailyTaskId);
    if (!items.empty()) obj.set("mergeItems", items);
    if (!prizes.empty()) obj.set("prizeItems", prizes);
    return obj;
}

void DailyTask::fromJSON(const JSONObject& obj) {
    dailyTaskId = obj.getInt("taskId");
    // A missing key leaves the list as it was, so reading into a used object keeps its old
    // entries; a new object ends up with an empty list.
    if (obj.hasKey("mergeItems")) items = JSONArray::read<MergeItemQuantity>(obj.getArray("mergeItems"));
    if (obj.hasKey("prizeItems")) prizes = JSONArray::read<MergeItemQuantity>(obj.getArray("prizeItems"));
}

JSONObject DailyTasksStatus::toJSON() const {
    JSONObject obj;
    obj.set("currentDailyTaskIndex", currentDailyTaskIndex);
    if (savedDailyTask) obj.set("savedDailyTask", savedDailyTask->toJSON());
    BackendTimeExtensions::set(obj, "savedTimeForDailyTask", savedTimeForDailyTask);
    return obj;
}

void DailyTasksStatus::fromJSON(const JSONObject& obj) {
    currentDailyTaskIndex = obj.getInt("currentDailyTaskIndex");
    const std::optional<JSONObject> saved = obj.getObject("savedDailyTask");
    // Without a saved delivery the pointer is reset to null, which the controller takes as a sign
    // to generate one.
    savedDailyTask = saved ? std::make_shared<const DailyTask>(JSONObject::read<DailyTask>(*saved)) : nullptr;
    savedTimeForDailyTask = BackendTimeExtensions::getTime(obj, "savedTimeForDailyTask");
}

}  // namespace bw
