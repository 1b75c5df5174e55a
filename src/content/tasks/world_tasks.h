#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/tasks/i_task_controller.h"
#include "content/tasks/ser_all_tasks.h"

namespace bw {

class Player;
class WorldTaskController;

// One world's task controller as the task manager builds and drives it: every call the manager makes of a
// world controller beyond ITaskController goes through here.
class WorldTasks {
public:
    // The controller of `worldId` over the main board and the story, with its extra controllers initialised
    // in `context`.
    WorldTasks(const std::string& worldId, ISubjectContext& context, SerAllTasksPtr story,
               std::vector<IExtraTaskControllerPtr> extraTaskControllers);
    ~WorldTasks();
    WorldTasks(const WorldTasks&) = delete;
    WorldTasks& operator=(const WorldTasks&) = delete;

    WorldTaskController& controller() { return *controller_; }
    const WorldTaskController& controller() const { return *controller_; }

    void onPlayerUpdated(const Player& player);
    // Rebuilds the active map tasks and republishes the required items.
    void refreshTasksRequirements();
    bool canFinishTask(const ITask& task) const;
    void finishTask(const ITaskPtr& task);
    bool isMapTaskDone(std::int32_t taskId) const;
    // The story's price of the paid variant; 0 when it has none.
    std::int32_t getPaidDecorPrice(const IMapTask& task, std::int32_t serverId) const;

private:
    void publishBoardTasks();

    std::shared_ptr<WorldTaskController> controller_;
    std::vector<IExtraTaskControllerPtr> extraTaskControllers_;
    // Subscriptions in the managers' context outlive this object until the context is released.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace bw
