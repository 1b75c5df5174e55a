#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_support.h"
#include "core/time/backend_time.h"
#include "game/content/tasks/i_task.h"

namespace bw {

// What a daily goal measures.
enum class DailyTimerTasksType : std::int32_t { MergeItem = 0, CraftItem = 1, FinishTask = 2, SpendEnergy = 3 };

// A goal: reach `scoreToAchieve` of its measure within `taskDuration` milliseconds.
// JSON {"type", "scoreToAchieve", "taskDuration"}.
class TimerTask : public JSONSupport {
public:
    TimerTask() = default;
    TimerTask(DailyTimerTasksType type, std::int32_t scoreToAchieve, std::int64_t taskDuration)
        : type(type), scoreToAchieve(scoreToAchieve), taskDuration(taskDuration) {}

    DailyTimerTasksType type = DailyTimerTasksType::CraftItem;
    std::int32_t scoreToAchieve = 0;
    std::int64_t taskDuration = 0;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
    bool operator==(const TimerTask& other) const {
        return type == other.type && scoreToAchieve == other.scoreToAchieve && taskDuration == other.taskDuration;
    }
};

// The day's timed goal as a task: it asks for no item and gives its prize items once the goal is reached.
// JSON {"taskId", "prizeItems" (written only with entries), "timerTask" (optional on read)}.
class DailyTimerTask final : public ITask, public JSONSupport {
public:
    static constexpr std::int32_t TASK_POPUP_ID = 33300002;

    std::int32_t timerTaskId = 0;
    std::vector<MergeItemQuantity> prizes;
    std::optional<TimerTask> timerTask;

    // "timer.task.{id}".
    std::string taskId() const override;
    std::string title() const override { return "Daily timer task"; }
    // Always empty.
    const std::vector<MergeItemQuantity>& mergeItems() const override { return noItems_; }
    const std::vector<MergeItemQuantity>& prizeItems() const override { return prizes; }
    std::int32_t prizeCoins() const override { return 0; }
    std::int32_t requiresCoins() const override { return 0; }
    TaskType getTaskType() const override { return TaskType::DailyTimerTask; }
    std::int32_t minExperienceLevel() const override { return 0; }
    const std::string& getTaskTemplate(const TaskListTemplates& templates) const override {
        return templates.dailyTimerTaskTemplate;
    }
    std::int32_t getTaskPopUpPriority(float /*finishProgress*/) const override { return 45; }
    std::string analyticsName() const override { return taskId() + "-daily-timer-task"; }
    std::string analyticsType() const override { return "DailyTimerTask"; }
    std::string toastIfCanNotFinishTask() const override;
    std::vector<ExtendedMergeItemPrize> getPrizes() const override;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;

private:
    std::vector<MergeItemQuantity> noItems_;
};

using DailyTimerTaskPtr = std::shared_ptr<const DailyTimerTask>;

// The day's goal in the merge part of the record ("dailyTimerTaskStatus").
// JSON {"isTaskDone", "savedDailyTimerTask" (when there is one), "savedTimeForDailyTimerTask": server ms,
// "startingProgress"}.
class DailyTimerTaskStatus : public JSONSupport {
public:
    // Today's goal was collected or ran out.
    bool isTaskDone = false;
    DailyTimerTaskPtr savedDailyTimerTask;
    // When the goal was handed out.
    BackendTime savedTimeForDailyTimerTask = BackendTime::Unknown();
    // The measure's counter when the goal was handed out.
    std::int32_t startingProgress = 0;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
