#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/merge_item_quantity.h"

namespace bw {

enum class TaskType : std::int32_t { WorldTask = 0, MainTask = 1, DailyTask = 2, DailyTimerTask = 3 };

// A task as far as the boards read it.
class ITask {
public:
    virtual ~ITask() = default;
    virtual TaskType getTaskType() const = 0;
    // The board items the task requires.
    virtual const std::vector<MergeItemQuantity>& mergeItems() const = 0;
};

using ITaskPtr = std::shared_ptr<const ITask>;

}  // namespace bw
