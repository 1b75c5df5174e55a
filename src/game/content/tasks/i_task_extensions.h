#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "game/content/tasks/i_task.h"

namespace bw {

struct ITaskExtensions {
    // Same count, and every task id of `b` is among those of `a`; order does not matter. Controllers use it to
    // skip republishing an unchanged list.
    template <class TaskPtr>
    static bool isSame(const std::vector<TaskPtr>& a, const std::vector<TaskPtr>& b) {
        if (a.size() != b.size()) return false;
        return std::all_of(b.begin(), b.end(), [&a](const TaskPtr& task) {
            return std::any_of(a.begin(), a.end(),
                               [id = task->taskId()](const TaskPtr& other) { return other->taskId() == id; });
        });
    }
};

}  // namespace bw
