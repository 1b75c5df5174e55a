/*
 * Holds one program-wide pointer to the task view and answers with an empty view while that
 * pointer is null, so readers of current() need no null check.
 */
#include "game/board/discovery/main_world_tasks.h"

namespace bw {

namespace {

class NoMainWorldTasks : public IMainWorldTasks {
public:
    std::int32_t doneTasks() const override { return 0; }
    std::vector<MainWorldBoardTask> activeLevelTasks() const override { return {}; }
};

// Returned by reference because install() assigns through it.
const IMainWorldTasks*& installedTasks() {
    static const IMainWorldTasks* tasks = nullptr;
    return tasks;
}

}  // namespace

const IMainWorldTasks& MainWorldTasks::current() {
    static const NoMainWorldTasks none;
    const IMainWorldTasks* installed = installedTasks();
    return installed ? *installed : none;
}

void MainWorldTasks::install(const IMainWorldTasks* tasks) {
    installedTasks() = tasks;
}

bool MainWorldTasks::isInstalled() {
    return installedTasks() != nullptr;
}

}  // namespace bw
