#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/subjects/behavior_subject_repeat.h"
#include "core/time/backend_time.h"
#include "game/content/tasks/i_task_controller.h"
#include "game/story/daily_tasks/daily_timer_task.h"

namespace bw {

// The main world's timed goal of the local calendar day: merge, produce or spend energy by an amount before the
// goal's time runs out, measured as the growth of this run's analytics counters since it was handed out; a
// level-2 crystal when collected. Kept in "dailyTimerTaskStatus" and saved with "merge.dailytimertask.save";
// every change is made on a copy of the stored status and saved at once. While game time is not valid it
// decides nothing: no goal, no day change, nothing marked done.
class DailyTimerTasksController : public IExtraTaskController {
public:
    static constexpr std::int32_t DAILY_TIMER_TASK_ID = 6;

    // Runs the day check.
    DailyTimerTasksController();

    // IExtraTaskController
    // Always empty: the goal is not a board task.
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeBoardTasks() override { return activeBoardTasks_; }
    // 1 for DailyTimerTask once today's goal is collected or ran out; else 0.
    std::int32_t getDoneTasks(TaskType taskType) const override;
    // Puts the goal's prizes on the world's board and marks the goal done.
    void finishTask(const ITaskPtr& task) override;
    // The stored goal's progress reached its score.
    bool canFinishTask(const ITask& task) const override;
    // Keeps the world's board.
    void init(ISubjectContext& context, ITaskController& taskController) override;
    // The active goal, or none.
    std::vector<ITaskPtr> getActiveTasks() override;
    // Runs the day check once today's goal is over.
    void onPopUpOpened(TaskPopUp& popUp) override;

    // None when not eligible, without counters or valid time, or when today's goal is over (marked done then);
    // the stored goal, or a new one.
    DailyTimerTaskPtr getActiveDailyTimerTask();
    bool isExtraTaskActive() const;
    // Today's goal was collected, or its time ran out; false without a goal or valid time.
    bool isFinishedTaskForToday() const;
    bool isExtraTaskDone() const { return isTaskDone_; }
    void markExtraTaskAsNew() { isTaskDone_ = false; }
    static bool isTaskForThisExtraGroup(const ITask& task) { return task.getTaskType() == TaskType::DailyTimerTask; }
    // The counter's growth since the goal was handed out, between 0 and the goal's score.
    std::int32_t getCurrentTimerTaskProgress() const;
    // When the goal's time runs out; unknown without valid time or a goal.
    BackendTime getTimerTaskEndTime() const;
    // The goal's translated name.
    static std::string getDailyTimerTaskName(const DailyTimerTask& task);
    // A copy of the stored status.
    DailyTimerTaskStatus dailyTimerTaskStatus() const;
    // When the goal was not handed out today: the goal goes and the day starts over.
    void tryToChangeDayForDailyTimerTask();

private:
    DailyTimerTaskPtr generateNewDailyTimerTask();
    void finishDailyTimerTask();
    // The measure's counter now; 0 without counters.
    std::int32_t getSuitableUserInfoValue(DailyTimerTasksType type) const;

    std::int32_t curDailyTaskIndex_ = DAILY_TIMER_TASK_ID;
    ITaskController* worldTaskController_ = nullptr;
    bool isTaskDone_ = false;
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>> activeBoardTasks_;
};

}  // namespace bw
