/*
 * Publishes this manager's main tasks through a global accessor while the manager lives.
 */
#include "content/tasks/task_manager.h"

#include "board/tables/task_manager_main_tasks_accessor.h"

namespace bw {

TaskManager::~TaskManager() {
    // Cleared only if still ours, so destroying an old manager does not remove the accessor a
    // newer one installed.
    if (TaskManagerMainTasksAccessor::installed() == mainTasks_.get()) TaskManagerMainTasksAccessor::install(nullptr);
}

engine::Routine TaskManager::init() {
    TaskManagerMainTasksAccessor::install(mainTasks_.get());
    co_return;
}

}  // namespace bw
