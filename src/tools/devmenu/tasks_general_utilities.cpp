/*
 * Turns story tasks into completed-task records and sends such records on as approvals. One
 * routine reads a task's script backwards to find the server id it ends in; the list builders run
 * it over a task's dependencies, the whole story or a list of editor ids. Saving then takes the
 * records in order, passes over tasks already done, pays the coin price and queues the approval.
 * The random source is the caller's, and the order of the records decides which task gets which
 * draw.
 */
#include "tools/devmenu/tasks_general_utilities.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <set>

#include "game/content/worlds/approve_task_action.h"
#include "game/economy/wallet/coins_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "record/pending/api_pending_actions.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"

namespace bw {

std::vector<std::string> TasksGeneralUtilities::getDayNames(const SerAllTasks& story) {
    std::vector<std::string> names;
    for (const SerTaskDayPtr& day : story.days) names.push_back(fmt::format("Day {}", day->dayId));
    return names;
}

std::vector<std::string> TasksGeneralUtilities::getTaskInternalNames(const SerTaskDay& day) {
    std::vector<std::string> names;
    for (const SerTaskPtr& task : day.tasks) names.push_back(getTaskInternalName(day.dayId, *task));
    return names;
}

std::string TasksGeneralUtilities::getTaskInternalName(std::int32_t dayId, const SerTask& task) {
    return fmt::format("Day {0}/[", dayId) + task.taskId() + fmt::format("] ({0})", task.taskOrder()) + task.title();
}

CompletedTask TasksGeneralUtilities::getCompletedTask(const SerTask& task, engine::Random& random) {
    CompletedTask record(task.tasksEditorId(), 0);
    // Read from the end, so the first state change met is the script's last and ends the search.
    // MarkTaskDone only sets a provisional id and goes on: for ChangeState with 11 followed by
    // MarkTaskDone, the done id is stored first and 11 then replaces it.
    for (auto step = task.actions.rbegin(); step != task.actions.rend(); ++step) {
        if (step->type == TaskActionType::MarkTaskDone) {
            record.serverId = SerTask::ServerId_Done;
            continue;
        }
        if (step->type == TaskActionType::ChangeState) {
            record.serverId = step->valInt1;
            break;
        }
        if (step->type == TaskActionType::ChangeStateChoose) {
            if (TaskManager::isHolidayTask(task)) {
                record.serverId = task.paidDecorOrder->back();
            } else {
                const int drawn = random.range(0, 3);
                // A draw of 0 gives valInt3, 1 gives valInt1 and anything else valInt2.
                record.serverId = drawn == 0 ? step->valInt3 : drawn == 1 ? step->valInt1 : step->valInt2;
            }
            break;
        }
    }
    return record;
}

std::vector<CompletedTask> TasksGeneralUtilities::getCompletedTasks(const SerAllTasks& story, const SerTask& task,
                                                                    bool includeLast, engine::Random& random) {
    // Depth-first walk with an explicit stack. If the task needs 1 and 2 and both of those need 3,
    // the result is 1, 2, 3: a dependency can come after the task that needs it, so the order is
    // not one of play.
    std::vector<const SerTask*> stack{&task};
    std::set<std::int32_t> visited;
    std::vector<const SerTask*> found;
    std::set<std::int32_t> foundIds;
    while (!stack.empty()) {
        const SerTask* current = stack.back();
        stack.pop_back();
        // A task reached by two routes is pushed twice but expanded once, which also ends the walk
        // on circular dependencies.
        if (!visited.insert(current->tasksEditorId()).second) continue;
        if (!current->dependencies) continue;
        for (const std::int32_t dependency : *current->dependencies) {
            const SerTaskPtr required = story.getTaskById(dependency);
            if (!required) continue;
            // The bare pointer outlasts `required`, so the story must keep its tasks alive until
            // the records are made.
            if (foundIds.insert(dependency).second) found.push_back(required.get());
            stack.push_back(required.get());
        }
    }
    std::vector<CompletedTask> records;
    for (const SerTask* required : found) records.push_back(getCompletedTask(*required, random));
    if (includeLast) records.push_back(getCompletedTask(task, random));
    return records;
}

std::vector<CompletedTask> TasksGeneralUtilities::getAllCompletedTasks(const SerAllTasks& story,
                                                                       engine::Random& random) {
    std::vector<CompletedTask> records;
    for (const SerTaskDayPtr& day : story.days) {
        for (const SerTaskPtr& task : day->tasks) records.push_back(getCompletedTask(*task, random));
    }
    return records;
}

std::vector<CompletedTask> TasksGeneralUtilities::getCompletedTasks(const WorldTaskController& world,
                                                                    const std::vector<std::int32_t>& editorIds,
                                                                    engine::Random& random) {
    std::vector<CompletedTask> records;
    // Skipped ids leave no gap, so the result can be shorter than `editorIds` and positions need
    // not match.
    for (const std::int32_t id : editorIds) {
        const SerTaskPtr task = world.getTaskById(id);
        if (!task) {
            engine::Log::error(fmt::format("Missing task {0}", id));
            continue;
        }
        records.push_back(getCompletedTask(*task, random));
    }
    return records;
}

std::vector<std::int32_t> TasksGeneralUtilities::getCurrentCompletedTasksIds(const WorldTaskController& world) {
    std::vector<std::int32_t> ids;
    for (const CompletedTask& done : world.world().completedTasks()) ids.push_back(done.taskId);
    return ids;
}

namespace {

// Null for a world id other than the two compared here; saveTasksToBackend accepts a null
// controller.
WorldTaskController* worldController(std::string_view worldId) {
    if (worldId == TaskManager::WORLD_ID_MAIN) return TaskManager::Instance().mainTasks();
    if (worldId == TaskManager::WORLD_ID_HOLIDAY) return TaskManager::Instance().holidayTasks();
    return nullptr;
}

// Spends the task's coin price as the game does before an approval; false (logged) when the coins held fall short.
bool payTaskPrice(std::string_view worldId, const SerTask& task) {
    const std::int32_t price = task.requiresCoins();
    // A price of zero or less counts as paid and leaves the coins manager alone.
    if (price <= 0) return true;
    CoinsManager& coins = CoinsManager::Instance();
    if (coins.subtractCoins(fmt::format("task.{}.{}", worldId, task.taskId()), price, RefererCategory::MapTask,
                            std::nullopt))
        return true;
    engine::Log::warning(
        fmt::format("Map Tasks: task {} of {} and those after it not approved: its price of {} "
                    "coins is more than the {} held",
                    task.tasksEditorId(), worldId, price, coins.coinsQuantity()));
    return false;
}

}  // namespace

void TasksGeneralUtilities::saveTasksToBackend(const std::string& worldId, const std::vector<CompletedTask>& records) {
    saveTasksToBackend(worldController(worldId), worldId, records);
}

void TasksGeneralUtilities::saveTasksToBackend(const WorldTaskController* world, const std::string& worldId,
                                               const std::vector<CompletedTask>& records) {
    if (!world)
        engine::Log::warning(
            fmt::format("Map Tasks: no tasks of {} are loaded; their approvals go unpaid and the "
                        "game server refuses those of a price",
                        worldId));
    // A done task is passed over before payment, so it costs nothing, and payment comes before the
    // approval is queued. With 50 coins and prices of 30, 30 and 10, the first task is approved,
    // the second fails with 20 left, and the third is not tried although 20 would cover it.
    // Approvals already queued stay queued.
    for (const CompletedTask& record : records) {
        const SerTaskPtr task = world ? world->getTaskById(record.taskId) : nullptr;
        if (world && world->isMapTaskDone(record.taskId)) continue;
        if (task && !payTaskPrice(worldId, *task)) return;
        ApiPendingActions::Instance().addAction(
            std::make_shared<ApproveTaskAction>(worldId, record.taskId, record.serverId, false),
            PendingActionMode::SaveImmediately);
    }
}

// Compares text ids, not the editor ids used in the records. As 0 means not found, a day numbered
// 0 would look the same.
std::int32_t TasksGeneralUtilities::getDayId(const SerAllTasks& story, const SerTask& task) {
    for (const SerTaskDayPtr& day : story.days) {
        for (const SerTaskPtr& candidate : day->tasks) {
            if (candidate->taskId() == task.taskId()) return day->dayId;
        }
    }
    return 0;
}

}  // namespace bw
