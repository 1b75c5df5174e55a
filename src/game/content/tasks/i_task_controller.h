#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/subjects/behavior_subject.h"
#include "core/subjects/behavior_subject_not_null.h"
#include "core/subjects/behavior_subject_repeat.h"
#include "core/subjects/subject_context.h"
#include "game/board/model/merge_rules_services.h"
#include "game/board/tables/i_demand_task_controller.h"
#include "game/content/tasks/i_task.h"
#include "game/content/tasks/shown_tasks_state.h"
#include "game/economy/analytics/economy_analytics.h"

namespace bw {

class ExperienceLockController;
class IExtraTaskController;
// The town's task pop-up (town/task_popup), which hands itself to its controller once its rows are shown.
class TaskPopUp;

using IExtraTaskControllerPtr = std::shared_ptr<IExtraTaskController>;

// The tasks of one world or one event board, over the board they take items from. It also answers the
// board rules and the item demand: an item is required while it is in `requiredForTasks`.
class ITaskController : public IMergeTaskAccess, public IDemandTaskController {
public:
    // tableController() and controllerId() come from IDemandTaskController; world controllers answer "main".
    virtual TaskPrizesDestination taskPrizesDestination() const = 0;
    // The board tasks on offer now.
    virtual BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeLevelTasks() = 0;
    virtual const BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeLevelTasks() const = 0;
    // The map tasks on offer now; no value until first built.
    virtual BehaviorSubjectNotNull<std::vector<IMapTaskPtr>>& activeMapTasks() = 0;
    virtual const BehaviorSubjectNotNull<std::vector<IMapTaskPtr>>& activeMapTasks() const = 0;
    // Serialize ids of the items that the active tasks require.
    virtual BehaviorSubjectRepeat<std::set<std::string>>& requiredForTasks() = 0;
    virtual const BehaviorSubjectRepeat<std::set<std::string>>& requiredForTasks() const = 0;
    virtual bool canFinishTask(const ITask& task) const = 0;
    virtual const std::vector<IExtraTaskControllerPtr>& extraTaskControllers() const = 0;
    virtual const std::optional<InGameEventInfo>& analyticsEventInfo() const = 0;
    // The lock set of the map's cloud locks; none while the world has none.
    virtual ExperienceLockController* cloudLocks() const = 0;
    // Every story task of the world is done.
    virtual bool isAllTasksDone() const = 0;
    virtual void finishTask(const ITaskPtr& task) = 0;
    virtual const ShownTasksState& getShownTasksState() const = 0;
    // Replaces and stores the record.
    virtual void saveShownTasksState(const ShownTasksState& state) = 0;
    // How many active map tasks can be completed now.
    virtual BehaviorSubject<std::int32_t>& readyToFinishMapTasks() = 0;
    // The tasks the task pop-up lists: the active map tasks, then each extra controller's active tasks, unless the
    // controller offers others.
    virtual std::vector<ITaskPtr> getTasksForTaskPopUp() const;
    // Called by the task pop-up after its rows, to add rows of the controller's own; nothing by default.
    virtual void onPopUpOpened(TaskPopUp& /*popUp*/) {}

    bool hasTaskController() const override { return true; }
    bool isRequiredForTask(std::string_view serializeId) const override;
    const IDemandTaskController* demandTaskController() const override { return this; }
    std::vector<std::vector<MergeItemQuantity>> activeLevelTaskItems() const override;
};

using ITaskControllerPtr = std::shared_ptr<ITaskController>;

// A task source plugged into a world's controller.
class IExtraTaskController {
public:
    virtual ~IExtraTaskController() = default;

    // The tasks this source offers now.
    virtual BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeBoardTasks() = 0;
    // How many tasks of that type this source has completed.
    virtual std::int32_t getDoneTasks(TaskType taskType) const = 0;
    // Completes the task when it is this source's own; ignores others.
    virtual void finishTask(const ITaskPtr& task) = 0;
    virtual bool canFinishTask(const ITask& task) const = 0;
    // Binds the source to its world's controller; every subscription goes to `context`.
    virtual void init(ISubjectContext& context, ITaskController& taskController) = 0;
    // The tasks of this source that its world's task pop-up lists after the map tasks.
    virtual std::vector<ITaskPtr> getActiveTasks() = 0;
    // Called by its world's task pop-up after the rows, to add rows of its own; nothing by default.
    virtual void onPopUpOpened(TaskPopUp& /*popUp*/) {}
};

// Hands a board's rules the task controller of the world they serve, so that boards can be built before the
// task controllers.
class IWorldTaskControllerAccessor {
public:
    virtual ~IWorldTaskControllerAccessor() = default;
    // None while the world has no controller.
    virtual ITaskController* taskController() const = 0;
};

}  // namespace bw
