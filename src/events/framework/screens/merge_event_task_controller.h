#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events/framework/i_merge_event.h"
#include "events/framework/merge_event_task.h"

namespace bw {

// The task controller of one event board: its tasks are the open tasks of the event's status, finishing one is
// the event's (ITaskFinisher); the pop-up lists them through getTasksForTaskPopUp. Lives as long as its event.
class MergeEventTaskController : public ITaskController {
public:
    // Every subscription goes to the context (the events manager's).
    MergeEventTaskController(IMergeEvent& event, MergeTableControllerPtr tableController, ITaskFinisher& finisher,
                             ISubjectContext& context);

    // Takes the event's tasks, required items and ready count from a status the event received.
    void onStatusUpdate(const MergeEventStatusPtr& status);
    BehaviorSubject<MergeEventStatusPtr>& eventStatus() { return eventStatus_; }
    Subject<>& onTasksChanged() { return onTasksChanged_; }
    // One new task per open task record, in order.
    std::vector<std::shared_ptr<const MergeEventTask>> getActiveTasks() const;
    std::vector<ITaskPtr> getTasksForTaskPopUp() const override;
    // Adds the prizes row once something was won.
    void onPopUpOpened(TaskPopUp& popUp) override;
    bool isTaskUnlocked(const ITask& /*task*/) const { return true; }
    std::int32_t getRemainingMapTasks() const { return static_cast<std::int32_t>(activeTasks_.size()); }
    const std::set<std::string>& mergeItemsForTasks() const { return mergeItemsForTasks_; }

    const std::string& controllerId() const override { return event_.eventId(); }
    IMergeTableController* tableController() const override { return tableController_.get(); }
    TaskPrizesDestination taskPrizesDestination() const override { return TaskPrizesDestination::TasksPopUp; }
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeLevelTasks() override { return activeLevelTasks_; }
    const BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeLevelTasks() const override {
        return activeLevelTasks_;
    }
    BehaviorSubjectNotNull<std::vector<IMapTaskPtr>>& activeMapTasks() override { return activeMapTasks_; }
    const BehaviorSubjectNotNull<std::vector<IMapTaskPtr>>& activeMapTasks() const override { return activeMapTasks_; }
    BehaviorSubjectRepeat<std::set<std::string>>& requiredForTasks() override { return requiredForTasks_; }
    const BehaviorSubjectRepeat<std::set<std::string>>& requiredForTasks() const override { return requiredForTasks_; }
    // The board holds enough of the task's items.
    bool canFinishTask(const ITask& task) const override;
    const std::vector<IExtraTaskControllerPtr>& extraTaskControllers() const override { return noExtras_; }
    const std::optional<InGameEventInfo>& analyticsEventInfo() const override;
    ExperienceLockController* cloudLocks() const override { return nullptr; }
    bool isAllTasksDone() const override { return false; }
    // The event finishes it, then onTasksChanged.
    void finishTask(const ITaskPtr& task) override;
    const ShownTasksState& getShownTasksState() const override { return state_; }
    void saveShownTasksState(const ShownTasksState& /*state*/) override {}
    BehaviorSubject<std::int32_t>& readyToFinishMapTasks() override { return readyToFinishMapTasks_; }

private:
    void refreshReadyToFinishTasks();

    IMergeEvent& event_;
    MergeTableControllerPtr tableController_;
    ITaskFinisher& finisher_;
    std::vector<MergeEventTaskInfo> activeTasks_;
    BehaviorSubject<MergeEventStatusPtr> eventStatus_;
    std::set<std::string> mergeItemsForTasks_;
    ShownTasksState state_;
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>> activeLevelTasks_;
    BehaviorSubjectNotNull<std::vector<IMapTaskPtr>> activeMapTasks_;
    BehaviorSubjectRepeat<std::set<std::string>> requiredForTasks_;
    BehaviorSubject<std::int32_t> readyToFinishMapTasks_{0};
    Subject<> onTasksChanged_;
    std::vector<IExtraTaskControllerPtr> noExtras_;
};

}  // namespace bw
