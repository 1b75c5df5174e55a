/*
 * Forwards each question to one process-wide task source, looked up anew on every call, so
 * accessors created before the install see the source as soon as it is set. With none installed
 * the forwarded answers are false or null.
 */
#include "game/board/tables/task_manager_main_tasks_accessor.h"

namespace bw {

namespace {

const IMergeTaskAccess*& installedMainTasks() {
    static const IMergeTaskAccess* mainTasks = nullptr;
    return mainTasks;
}

}  // namespace

bool TaskManagerMainTasksAccessor::hasTaskController() const {
    const IMergeTaskAccess* mainTasks = installedMainTasks();
    return mainTasks && mainTasks->hasTaskController();
}

bool TaskManagerMainTasksAccessor::isRequiredForTask(std::string_view serializeId) const {
    const IMergeTaskAccess* mainTasks = installedMainTasks();
    return mainTasks && mainTasks->isRequiredForTask(serializeId);
}

const IDemandTaskController* TaskManagerMainTasksAccessor::demandTaskController() const {
    const IMergeTaskAccess* mainTasks = installedMainTasks();
    return mainTasks ? mainTasks->demandTaskController() : nullptr;
}

const IMergeTaskAccess* TaskManagerMainTasksAccessor::installed() {
    return installedMainTasks();
}

// The source must stay alive until it is replaced or uninstalled. Installing an accessor here
// would make it forward to itself without end.
void TaskManagerMainTasksAccessor::install(const IMergeTaskAccess* mainTasks) {
    installedMainTasks() = mainTasks;
}

}  // namespace bw
