#pragma once

#include <cstdint>
#include <vector>

#include "core/subjects/behavior_subject_repeat.h"
#include "core/time/backend_time.h"
#include "game/board/tables/i_merge_table_controller.h"
#include "game/content/tasks/i_task_controller.h"
#include "game/story/daily_tasks/daily_task.h"

namespace bw {

// The day's item deliveries of the main world: up to 5 a local calendar day, one at a time, each asking for
// one board item and giving board items; kept in "dailyTasksStatus" and saved with "merge.dailytask.save".
// Every change is made on a copy of the stored status and saved at once.
class DailyTaskController : public IExtraTaskController {
public:
    static constexpr std::int32_t DAILY_TASKS_MAX_COUNT = 5;

    // Reads the stored index, the next local midnight (while game time is valid), then runs the day check.
    DailyTaskController();

    // IExtraTaskController
    // Always empty: the deliveries are not board tasks.
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeBoardTasks() override { return activeBoardTasks_; }
    // The deliveries done today for DailyTask; 0 for other types.
    std::int32_t getDoneTasks(TaskType taskType) const override;
    // Takes the delivery's items from the board, gives its prizes and moves on to the next one.
    void finishTask(const ITaskPtr& task) override;
    // The board holds the stored delivery's items.
    bool canFinishTask(const ITask& task) const override;
    // Keeps the world's board.
    void init(ISubjectContext& context, ITaskController& taskController) override;
    // The active delivery, or none.
    std::vector<ITaskPtr> getActiveTasks() override;
    // Runs the day check when the status was not saved today.
    void onPopUpOpened(TaskPopUp& popUp) override;

    // None when today's 5 are done or the player is not eligible; the stored delivery when it is today's;
    // otherwise a new one (none, logged, when no item can be picked).
    DailyTaskPtr getActiveDailyTask();
    std::int32_t getCurrentDailyTaskIndex() const { return curDailyTaskIndex_; }
    bool isExtraTaskActive() const;
    bool isFinishedTaskForToday() const;
    bool isExtraTaskDone() const { return isTaskDone_; }
    void markExtraTaskAsNew() { isTaskDone_ = false; }
    // When the stored status is not from today: starts the day over at index 0 and answers true.
    bool tryToChangeDayForDailyTask();
    // Eligible, today's 5 are done and the status is today's: the pop-up shows the countdown to tomorrow.
    bool isWaitingForNextDay() const;
    // The next local midnight; unknown while game time was never valid.
    const BackendTime& getTimeTillNextDay() const { return timeToNextDay_; }
    // Takes the next local midnight when game time is valid.
    void refreshTimeToNextDay();
    const ITaskController* worldTaskController() const { return worldTaskController_; }

    // Developer tools: the next delivery of the day, and the day started over.
    void switchToNextDailyTaskForGameTest();
    void resetDailyTaskForGameTest();

private:
    DailyTaskPtr generateNewDailyTask();
    void executeFinishAction(const DailyTask& task);
    // The world's board task groups a new delivery avoids.
    std::set<std::string> worldTaskGroups() const;

    std::int32_t curDailyTaskIndex_ = 0;
    BackendTime timeToNextDay_ = BackendTime::Unknown();
    MergeTableControllerPtr tableController_;
    ITaskController* worldTaskController_ = nullptr;
    bool isTaskDone_ = false;
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>> activeBoardTasks_;
};

}  // namespace bw
