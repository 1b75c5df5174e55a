#pragma once

#include <memory>

#include "content/tasks/world_task_controller.h"
#include "core/runtime/manager.h"
#include "platform/engine/routine.h"

namespace bw {

// The story tasks of every world. So far only the main world's controller, which the main board's rules read
// from the start-up routine on.
class TaskManager : public AsyncManager<TaskManager> {
public:
    ~TaskManager() override;

    engine::Routine init() override;

    // The main world's controller.
    WorldTaskController& mainTasks() { return *mainTasks_; }

private:
    std::unique_ptr<WorldTaskController> mainTasks_ = std::make_unique<WorldTaskController>("main", "main");
};

}  // namespace bw
