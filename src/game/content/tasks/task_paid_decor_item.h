#pragma once

#include <cstdint>

namespace bw {

// A paid decoration of a story task: the task's editor id and the decoration's server id.
struct TaskPaidDecorItem {
    std::int32_t taskId = 0;
    std::int32_t serverId = 0;

    friend bool operator==(const TaskPaidDecorItem&, const TaskPaidDecorItem&) = default;
};

}  // namespace bw
