#pragma once

#include <memory>

#include "shell/scenes/i_task_pop_up_scene.h"

namespace bw::test {

// A scene that hosts the task pop-ups over the given controller, without a task button or a prize place.
class MainWorldScene final : public ITaskPopUpScene {
public:
    TaskIcon* taskIconButton() override { return nullptr; }
    engine::Transform* taskPrizeDestination() override { return nullptr; }
    void onTaskPopUpOpened() override {}
    void onTaskPopUpClosed() override {}
    ITaskController* getTasksController() override { return controller; }
    void openTasksPopUp(std::shared_ptr<const IMapTask>) override {}

    ITaskController* controller = nullptr;
};

}  // namespace bw::test
