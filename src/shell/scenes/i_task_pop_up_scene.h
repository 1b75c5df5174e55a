#pragma once

#include <memory>

namespace bw {

namespace engine {
class Transform;
}

class IMapTask;
class ITaskController;
class TaskIcon;

// What a scene that hosts the task pop-up and the task button offers them.
class ITaskPopUpScene {
public:
    virtual ~ITaskPopUpScene() = default;

    // None when the scene has no task button.
    virtual TaskIcon* taskIconButton() = 0;
    // Where prize items fly to; none lets them fly nowhere.
    virtual engine::Transform* taskPrizeDestination() = 0;
    virtual void onTaskPopUpOpened() = 0;
    virtual void onTaskPopUpClosed() = 0;
    // The controller whose tasks the scene lists; none before the task manager exists.
    virtual ITaskController* getTasksController() = 0;
    // Opens the pop-up with the task pinned (none: no pin).
    virtual void openTasksPopUp(std::shared_ptr<const IMapTask> selectedTask) = 0;
};

}  // namespace bw
