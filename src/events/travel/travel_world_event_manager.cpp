/*
 * Keeps the current story link in step with the main world's active tasks. init() subscribes to
 * the task list, each change goes through getCurrentWorldTask(), and the result lands in
 * activeTask_, which the start rules and the prize placeholder read. The main world is reached
 * through the functions in TravelMainWorld, each of which may be unset, so they are tested before
 * use.
 */
#include "events/travel/travel_world_event_manager.h"

#include <algorithm>

#include "events/travel/travel_event_tasks.h"
#include "events/travel/travel_world_paris_tasks.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/content/tasks/i_task_controller.h"
#include "record/holders/local_api.h"

namespace bw {

TravelMainWorld& TravelMainWorld::current() {
    // current() slot: filled when the travel event's screens are installed.
    static TravelMainWorld world;
    return world;
}

TravelWorldEventManager::TravelWorldEventManager()
    : TravelWorldEventManager(std::vector<TravelWorldTask>{{TASK_TO_START, TravelWorldParis::kFilming}}) {}

void TravelWorldEventManager::init() {
    const TravelMainWorld& world = TravelMainWorld::current();
    ITaskController* main = world.taskController ? world.taskController() : nullptr;
    // Without a controller nothing is subscribed and activeTask_ gets no updates from here, so the
    // slot should be filled before init().
    if (!main) return;
    main->activeMapTasks().subscribe(
        &LocalApi::Instance().ManagersContext(),
        [weak = weak_from_this()](const std::shared_ptr<std::vector<IMapTaskPtr>>& tasks) {
            // The weak pointer keeps the subscription from prolonging the manager's life. A null
            // list is ignored and leaves the last link in place.
            if (const auto alive = weak.lock(); alive && tasks) alive->onTasksChange(*tasks);
        },
        false);
}

std::optional<TravelWorldTask> TravelWorldEventManager::getCurrentWorldTask(
    const std::vector<IMapTaskPtr>& activeMapTasks) const {
    const TravelMainWorld& world = TravelMainWorld::current();
    for (const TravelWorldTask& link : worldEventTasks_) {
        // A done task is skipped even if the active list still holds it. Links are tried in order,
        // so an earlier one wins when several are open.
        if (world.isTaskDone && world.isTaskDone(link.taskId)) continue;
        const bool open = std::any_of(activeMapTasks.begin(), activeMapTasks.end(), [&link](const IMapTaskPtr& task) {
            return task && task->getTaskType() == TaskType::WorldTask && task->tasksEditorId() == link.taskId;
        });
        if (open) return link;
    }
    return std::nullopt;
}

void TravelWorldEventManager::onTasksChange(const std::vector<IMapTaskPtr>& activeMapTasks) {
    // Also stores an empty value, which clears the link once its task is no longer open.
    activeTask_.setValue(getCurrentWorldTask(activeMapTasks));
}

// Looks at the first link alone and, unlike getCurrentWorldTask(), accepts an active task of
// another type with the same id.
bool TravelWorldEventManager::isEventsUnlocked() const {
    if (worldEventTasks_.empty()) return false;
    const std::int32_t unlocking = worldEventTasks_.front().taskId;
    const TravelMainWorld& world = TravelMainWorld::current();
    if (world.isTaskDone && world.isTaskDone(unlocking)) return true;
    ITaskController* main = world.taskController ? world.taskController() : nullptr;
    // The conditional yields a temporary shared_ptr whose life this reference extends, so the list
    // stays alive during the scan.
    const std::shared_ptr<std::vector<IMapTaskPtr>>& active = main ? main->activeMapTasks().value() : nullptr;
    if (!active) return false;
    return std::any_of(active->begin(), active->end(),
                       [unlocking](const IMapTaskPtr& task) { return task && task->tasksEditorId() == unlocking; });
}

const TravelWorldTask& TravelWorldEventManager::getCurrentOrAnyTask() const {
    // back() needs at least one link. The returned reference may point into activeTask_, so it
    // should not be kept across a task change.
    return activeTask_.value() ? *activeTask_.value() : worldEventTasks_.back();
}

MergeItemPtr TravelWorldEventManager::createItemFromPlaceholder(const MergeItemId& itemId) const {
    const IMergeItemsCatalogue& catalogue = MergeItemsCatalogue::current();
    // Only the group is replaced: a level 1 placeholder under the kFilming link becomes the level
    // 1 item of kFilming.
    if (itemId.groupId == TravelEventTasks::ID_PrizePlaceholder) {
        return catalogue.getItem(getCurrentOrAnyTask().generatorGroupId, itemId.level);
    }
    return catalogue.getItem(itemId.groupId, itemId.level);
}

std::vector<std::int32_t> TravelWorldEventManager::getInGameTasksIds() const {
    std::vector<std::int32_t> ids;
    for (const TravelWorldTask& link : worldEventTasks_) ids.push_back(link.taskId);
    return ids;
}

}  // namespace bw
