#pragma once

#include <cstdint>
#include <string>

#include "content/tasks/i_task_controller.h"

namespace bw {

// The task controller of a town world. So far it holds no story tasks: no task is done and the active board
// tasks are whatever was last set.
class WorldTaskController : public ITaskController {
public:
    explicit WorldTaskController(std::string controllerId, std::string tableId)
        : controllerId_(std::move(controllerId)), tableId_(std::move(tableId)) {}

    const std::string& controllerId() const override { return controllerId_; }
    // The registry's controller of the world's board.
    IMergeTableController* tableController() const override;
    BehaviorSubject<std::vector<ITaskPtr>>& activeLevelTasks() override { return activeLevelTasks_; }
    const BehaviorSubject<std::vector<ITaskPtr>>& activeLevelTasks() const override { return activeLevelTasks_; }
    // The number of the world's done map tasks.
    std::int32_t getDoneTasks() const { return 0; }

private:
    std::string controllerId_;
    std::string tableId_;
    BehaviorSubject<std::vector<ITaskPtr>> activeLevelTasks_{std::vector<ITaskPtr>{}};
};

}  // namespace bw
