/*
 * Merges the board tasks of the extra controllers into the single list that the world controller
 * publishes. A change in one extra controller triggers a rebuild of the whole list, and writing
 * that list makes the world controller recompute its required items. Questions about finishing a
 * task are split by task type, while the finish itself goes to the extra controllers.
 */
#include "content/tasks/world_tasks.h"

#include "content/tasks/i_task_extensions.h"
#include "content/tasks/ser_task.h"
#include "content/tasks/world_task_controller.h"

namespace bw {

// The world controller so far keeps no progress of its own and takes its board tasks as they are set: the
// extra controllers are driven from here, and no map task counts as done.
WorldTasks::WorldTasks(const std::string& worldId, ISubjectContext& context, SerAllTasksPtr story,
                       std::vector<IExtraTaskControllerPtr> extraTaskControllers)
    : controller_(std::make_shared<WorldTaskController>(worldId, "main", std::move(story))),
      extraTaskControllers_(std::move(extraTaskControllers)) {
    // Each extra controller is initialised before the first subscription is made, so a rebuild
    // started by a subscription never reads one that is still uninitialised.
    for (const IExtraTaskControllerPtr& extra : extraTaskControllers_) extra->init(context, *controller_);
    for (const IExtraTaskControllerPtr& extra : extraTaskControllers_) {
        extra->activeBoardTasks().subscribe(
            &context,
            [this, alive = std::weak_ptr<int>(alive_)](const std::vector<IBoardTaskPtr>&) {
                // The context can outlive this object, and the captured this would then dangle;
                // the weak pointer to alive_ expires with the object and turns late deliveries
                // into no-ops.
                if (!alive.expired()) publishBoardTasks();
            },
            false);
    }
}

WorldTasks::~WorldTasks() = default;

void WorldTasks::publishBoardTasks() {
    std::vector<IBoardTaskPtr> tasks;
    for (const IExtraTaskControllerPtr& extra : extraTaskControllers_) {
        const auto& offered = extra->activeBoardTasks().value();
        // Tasks keep the order of the extra controllers, then each one's own order.
        tasks.insert(tasks.end(), offered.begin(), offered.end());
    }
    // An equivalent list is not written again, which spares subscribers a needless delivery.
    if (!ITaskExtensions::isSame(tasks, controller_->activeLevelTasks().value()))
        controller_->activeLevelTasks().setValue(std::move(tasks));
}

void WorldTasks::onPlayerUpdated(const Player& /*player*/) {}

void WorldTasks::refreshTasksRequirements() {
    // The list is written back unchanged; the controller's own subscription to it is what
    // recomputes the required items.
    controller_->activeLevelTasks().setValue(controller_->activeLevelTasks().value());
}

bool WorldTasks::canFinishTask(const ITask& task) const {
    if (task.getTaskType() == TaskType::WorldTask) return controller_->canFinishTask(task);
    for (const IExtraTaskControllerPtr& extra : extraTaskControllers_) {
        if (extra->canFinishTask(task)) return true;
    }
    return false;
}

void WorldTasks::finishTask(const ITaskPtr& task) {
    for (const IExtraTaskControllerPtr& extra : extraTaskControllers_) extra->finishTask(task);
}

bool WorldTasks::isMapTaskDone(std::int32_t /*taskId*/) const {
    return false;
}

std::int32_t WorldTasks::getPaidDecorPrice(const IMapTask& task, std::int32_t serverId) const {
    const auto* story = dynamic_cast<const SerTask*>(&task);
    if (!story || !story->paidDecorPrices) return 0;
    // The first pair with a matching server id wins; no match gives 0, as does a task that is not
    // a SerTask.
    for (const SerTask::PricePair& pair : *story->paidDecorPrices) {
        if (pair.serverId == serverId) return pair.price;
    }
    return 0;
}

}  // namespace bw
