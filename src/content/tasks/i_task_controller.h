#pragma once

#include <string>
#include <vector>

#include "board/model/merge_rules_services.h"
#include "board/tables/i_demand_task_controller.h"
#include "content/tasks/i_task.h"
#include "core/subjects/behavior_subject.h"

namespace bw {

// The tasks of one world or event, over the board they are done on. It answers the board rules and the
// item demand from its active board tasks.
class ITaskController : public IMergeTaskAccess, public IDemandTaskController {
public:
    // The active board tasks.
    virtual BehaviorSubject<std::vector<ITaskPtr>>& activeLevelTasks() = 0;
    virtual const BehaviorSubject<std::vector<ITaskPtr>>& activeLevelTasks() const = 0;

    bool hasTaskController() const override { return true; }
    bool isRequiredForTask(std::string_view serializeId) const override;
    const IDemandTaskController* demandTaskController() const override { return this; }
    std::vector<std::vector<MergeItemQuantity>> activeLevelTaskItems() const override;
};

}  // namespace bw
