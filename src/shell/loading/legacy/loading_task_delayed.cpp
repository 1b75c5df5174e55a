/*
 * Puts off building a task until start, and prepares the built task there, because it does not
 * exist yet when this task's own prepare is called.
 */
#include "shell/loading/legacy/loading_task_delayed.h"

#include <stdexcept>

namespace bw {

void LoadingTaskDelayed::start(CallbackPercents newPercents, CallbackVoid newCallback) {
    LoadingTaskPtr task = creator_();
    if (!task) throw std::runtime_error("The delayed loading task created no task");
    task->prepare();
    task->start(std::move(newPercents), std::move(newCallback));
}

void LoadingTaskDelayed::startSync() {
    throw std::logic_error("You can't start async task in sync mode");
}

}  // namespace bw
