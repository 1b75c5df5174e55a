/*
 * Turns the timed goal and its daily status into JSON and back. The three types nest: a status
 * writes its saved task, which in turn writes its goal. A part that is missing is left out on
 * write and read back as none, so "no goal" survives a round trip.
 */
#include "game/story/daily_tasks/daily_timer_task.h"

#include "core/json/json_array.h"
#include "core/time/backend_time_extensions.h"
#include "core/translation/translation.h"

namespace bw {

JSONObject TimerTask::toJSON() const {
    JSONObject obj;
    // Stored as the enum's number, SpendEnergy as 3 for instance, so renumbering the enum would
    // change the meaning of goals already saved.
    obj.set("type", static_cast<std::int32_t>(type));
    obj.set("scoreToAchieve", scoreToAchieve);
    obj.set("taskDuration", taskDuration);
    return obj;
}

void TimerTask::fromJSON(const JSONObject& obj) {
    type = static_cast<DailyTimerTasksType>(obj.getInt("type"));
    scoreToAchieve = obj.getInt("scoreToAchieve");
    taskDuration = obj.getLong("taskDuration");
}

// With id 6 this gives "timer.task.6"; analyticsName() builds on it, so a change here changes the
// reported name too.
std::string DailyTimerTask::taskId() const {
    return "timer.task." + std::to_string(timerTaskId);
}

std::string DailyTimerTask::toastIfCanNotFinishTask() const {
    return Translation::_("This task requires more progress");
}

std::vector<ExtendedMergeItemPrize> DailyTimerTask::getPrizes() const {
    return ExtendedMergeItemPrizeExtensions::convertToExtendedPrize(prizes);
}

JSONObject DailyTimerTask::toJSON() const {
    JSONObject obj;
    obj.set("taskId", timerTaskId);
    if (!prizes.empty()) obj.set("prizeItems", prizes);
    if (timerTask) obj.set("timerTask", timerTask->toJSON());
    return obj;
}

void DailyTimerTask::fromJSON(const JSONObject& obj) {
    timerTaskId = obj.getInt("taskId");
    prizes = JSONArray::read<MergeItemQuantity>(obj.getArray("prizeItems"));
    const std::optional<JSONObject> goal = obj.getObject("timerTask");
    // A task without a goal stays readable; the controller then reports progress 0 and an unknown
    // end time for it.
    timerTask = goal ? std::optional<TimerTask>(JSONObject::read<TimerTask>(*goal)) : std::nullopt;
}

JSONObject DailyTimerTaskStatus::toJSON() const {
    JSONObject obj;
    obj.set("isTaskDone", isTaskDone);
    if (savedDailyTimerTask) obj.set("savedDailyTimerTask", savedDailyTimerTask->toJSON());
    BackendTimeExtensions::set(obj, "savedTimeForDailyTimerTask", savedTimeForDailyTimerTask);
    obj.set("startingProgress", startingProgress);
    return obj;
}

void DailyTimerTaskStatus::fromJSON(const JSONObject& obj) {
    isTaskDone = obj.getBool("isTaskDone");
    const std::optional<JSONObject> saved = obj.getObject("savedDailyTimerTask");
    // The task is held as a shared const object: copies of a status point to the same task, so a
    // change means putting a new task in its place.
    savedDailyTimerTask =
        saved ? std::make_shared<const DailyTimerTask>(JSONObject::read<DailyTimerTask>(*saved)) : nullptr;
    savedTimeForDailyTimerTask = BackendTimeExtensions::getTime(obj, "savedTimeForDailyTimerTask");
    startingProgress = obj.getInt("startingProgress");
}

}  // namespace bw
