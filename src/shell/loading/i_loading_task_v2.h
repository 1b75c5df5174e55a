#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "shell/loading/i_loading_task_context.h"
#include "shell/loading/loading_task_execution_mode.h"

namespace bw {

class ILoadingTaskV2;
using ILoadingTaskV2Ptr = std::shared_ptr<ILoadingTaskV2>;

// A child of a loading task with its share of the parent's weight (0..1 once its list has run).
struct ChildLoadingTaskV2 {
    ILoadingTaskV2Ptr childTask;
    float taskPercents = 0.0f;
};

// A node of a loading task tree: its own awaitable work, how its parent runs it, and its weighted children.
// The runner executes the node, then reads its id again and walks its children.
class ILoadingTaskV2 {
public:
    virtual ~ILoadingTaskV2() = default;

    virtual std::string taskId() const = 0;
    // The caller keeps the node and the context alive until the returned task has completed.
    virtual async::Task<> execute(ILoadingTaskContext& context) = 0;
    virtual LoadingTaskExecutionMode mode() const = 0;
    // No sequence at all when the node has no children.
    virtual std::optional<std::vector<ChildLoadingTaskV2>> getChildTasks() const = 0;
};

}  // namespace bw
