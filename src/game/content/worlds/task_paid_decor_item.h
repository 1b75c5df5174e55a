#pragma once

#include <cstdint>

namespace bw {

// One paid decor variant of one task; the holiday event lists the paid decors of its tasks with it.
struct TaskPaidDecorItem {
    std::int32_t taskId = 0;
    std::int32_t serverId = 0;

    bool operator==(const TaskPaidDecorItem& other) const = default;
};

}  // namespace bw
