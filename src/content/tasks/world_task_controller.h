#pragma once

#include <cstdint>
#include <string>

#include "content/tasks/i_task_controller.h"
#include "content/tasks/ser_all_tasks.h"
#include "core/subjects/manual_subject_context.h"

namespace bw {

// The task controller of a town world, over its story. So far it keeps no progress: no task is done or
// finishable, no map task is on offer, and the board tasks on offer are whatever was last set. The items
// those board tasks require are kept in `requiredForTasks`.
class WorldTaskController : public ITaskController {
public:
    WorldTaskController(std::string controllerId, std::string tableId, SerAllTasksPtr story = nullptr);
    ~WorldTaskController() override;
    WorldTaskController(const WorldTaskController&) = delete;
    WorldTaskController& operator=(const WorldTaskController&) = delete;

    const std::string& controllerId() const override { return controllerId_; }
    // The registry's controller of the world's board.
    IMergeTableController* tableController() const override;
    TaskPrizesDestination taskPrizesDestination() const override { return TaskPrizesDestination::PendingItems; }
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeLevelTasks() override { return activeLevelTasks_; }
    const BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeLevelTasks() const override {
        return activeLevelTasks_;
    }
    BehaviorSubjectNotNull<std::vector<IMapTaskPtr>>& activeMapTasks() override { return activeMapTasks_; }
    const BehaviorSubjectNotNull<std::vector<IMapTaskPtr>>& activeMapTasks() const override { return activeMapTasks_; }
    BehaviorSubjectRepeat<std::set<std::string>>& requiredForTasks() override { return requiredForTasks_; }
    const BehaviorSubjectRepeat<std::set<std::string>>& requiredForTasks() const override { return requiredForTasks_; }
    bool canFinishTask(const ITask& /*task*/) const override { return false; }
    const std::vector<IExtraTaskControllerPtr>& extraTaskControllers() const override { return extraTaskControllers_; }
    const std::optional<InGameEventInfo>& analyticsEventInfo() const override { return analyticsEventInfo_; }
    ExperienceLockController* cloudLocks() const override { return nullptr; }
    // True only for a world whose story has no tasks.
    bool isAllTasksDone() const override { return getDoneTasks() >= story_->getTotalTasks(); }
    // Logs that the task is not this world's to finish yet.
    void finishTask(const ITaskPtr& task) override;
    const ShownTasksState& getShownTasksState() const override { return shownTasksState_; }
    void saveShownTasksState(const ShownTasksState& state) override { shownTasksState_ = state; }
    BehaviorSubject<std::int32_t>& readyToFinishMapTasks() override { return readyToFinishMapTasks_; }

    // The world's story; never null.
    const SerAllTasks& story() const { return *story_; }
    // The number of the world's done map tasks.
    std::int32_t getDoneTasks() const { return 0; }

private:
    std::string controllerId_;
    std::string tableId_;
    SerAllTasksPtr story_;
    ManualSubjectContext context_;
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>> activeLevelTasks_;
    BehaviorSubjectNotNull<std::vector<IMapTaskPtr>> activeMapTasks_;
    BehaviorSubjectRepeat<std::set<std::string>> requiredForTasks_;
    std::vector<IExtraTaskControllerPtr> extraTaskControllers_;
    std::optional<InGameEventInfo> analyticsEventInfo_;
    ShownTasksState shownTasksState_;
    BehaviorSubject<std::int32_t> readyToFinishMapTasks_{0};
};

}  // namespace bw
