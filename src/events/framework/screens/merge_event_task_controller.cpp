/*
 * Turns the status of a board event into tasks for the pop-up and counts how many can be finished
 * now. onStatusUpdate stores the task records and publishes what follows from them; board changes
 * then only redo the ready count. Finishing goes the other way: finishTask hands the task to the
 * event, and the list kept here changes only when the next status arrives.
 */
#include "events/framework/screens/merge_event_task_controller.h"

#include <exception>

#include "events/framework/screens/merge_event_prizes_list.h"
#include "game/board/discovery/discoveries_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "town/task_popup/task_pop_up.h"

namespace bw {

MergeEventTaskController::MergeEventTaskController(IMergeEvent& event, MergeTableControllerPtr tableController,
                                                   ITaskFinisher& finisher, ISubjectContext& context)
    : event_(event), tableController_(std::move(tableController)), finisher_(finisher) {
    activeMapTasks_.setValue(std::make_shared<std::vector<IMapTaskPtr>>());
    if (tableController_) {
        tableController_->onItemsOnTableChanged().subscribe(
            &context, [this](std::int32_t) { refreshReadyToFinishTasks(); }, true);
    }
}

// The status is published last, so its listeners find the tasks, required items and ready count
// already renewed. A null status clears the tasks.
void MergeEventTaskController::onStatusUpdate(const MergeEventStatusPtr& status) {
    activeTasks_ = status ? status->tasks : std::vector<MergeEventTaskInfo>();
    std::set<std::string> required;
    std::vector<MergeItemPtr> known;
    for (const MergeEventTaskInfo& task : activeTasks_) {
        for (const MergeItemQuantity& item : task.mergeItems) {
            required.insert(item.mergeItemSerializationId);
            // An id without a catalogue item is still required, but is not passed on as known.
            if (MergeItemPtr catalogued = item.item()) known.push_back(std::move(catalogued));
        }
    }
    if (DiscoveriesManager::hasInstance()) DiscoveriesManager::Instance().addKnownItems(known);
    mergeItemsForTasks_ = required;
    requiredForTasks_.setValue(std::move(required));
    std::int32_t ready = 0;
    for (const auto& task : getActiveTasks()) {
        // Each task is checked on its own and nothing is set aside: two tasks that need the same
        // single item both count, giving 2.
        if (canFinishTask(*task)) ++ready;
    }
    readyToFinishMapTasks_.setValue(ready);
    eventStatus_.setValue(status);
}

void MergeEventTaskController::refreshReadyToFinishTasks() {
    try {
        std::int32_t ready = 0;
        for (const auto& task : getActiveTasks()) {
            if (canFinishTask(*task)) ++ready;
        }
        readyToFinishMapTasks_.setValue(ready);
    } catch (const std::exception& failure) {
        // A check that throws leaves the previous count in place, and the exception does not reach
        // the board's signal.
        engine::Log::error(std::string("Failed refreshReadyToFinishTasks ") + failure.what());
    }
}

std::vector<std::shared_ptr<const MergeEventTask>> MergeEventTaskController::getActiveTasks() const {
    std::vector<std::shared_ptr<const MergeEventTask>> tasks;
    for (const MergeEventTaskInfo& info : activeTasks_) {
        // Tasks are made anew on each call, so compare them by content and not by pointer.
        tasks.push_back(std::make_shared<const MergeEventTask>(info, event_.eventId(), event_.eventType()));
    }
    return tasks;
}

std::vector<ITaskPtr> MergeEventTaskController::getTasksForTaskPopUp() const {
    const auto tasks = getActiveTasks();
    return {tasks.begin(), tasks.end()};
}

void MergeEventTaskController::onPopUpOpened(TaskPopUp& popUp) {
    const MergeEventStatusPtr& status = eventStatus_.value();
    if (!status || status->prizesWon.empty()) return;
    engine::GameObject* row = popUp.addExtraRow(popUp.templates.mergeEventPrizesTemplate);
    if (!row) return;
    if (auto* list = row->getComponent<MergeEventPrizesList>()) {
        list->init(status->prizesWon, tableController_ ? tableController_->sceneTheme().get() : nullptr);
    }
}

bool MergeEventTaskController::canFinishTask(const ITask& task) const {
    return tableController_ && tableController_->isEnoughItems(task.mergeItems());
}

// The result is a reference, so the empty answer for a missing board needs an object that outlives
// the call.
const std::optional<InGameEventInfo>& MergeEventTaskController::analyticsEventInfo() const {
    static const std::optional<InGameEventInfo> none;  // Cache of constant data.
    return tableController_ ? tableController_->eventInfo() : none;
}

void MergeEventTaskController::finishTask(const ITaskPtr& task) {
    if (!task) return;
    // The event acts before the signal, so listeners of onTasksChanged run after its work is done.
    finisher_.finishTask(*task);
    onTasksChanged_.emit();
}

}  // namespace bw
