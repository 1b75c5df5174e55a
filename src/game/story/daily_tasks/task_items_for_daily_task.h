#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The item lists of the daily tasks. So far only its start-up step.
class TaskItemsForDailyTask : public Manager<TaskItemsForDailyTask> {
public:
    void init() override {}
};

}  // namespace bw
