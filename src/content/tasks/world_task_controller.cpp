/*
 * Keeps the set of required merge items in step with the board tasks: the constructor subscribes
 * to the board task list, and each delivered list is reduced to its item ids and written to the
 * required-items subject. The table controller is looked up by table id on every call rather than
 * stored.
 */
#include "content/tasks/world_task_controller.h"

#include "board/tables/merge_tables_manager.h"
#include "content/tasks/world_story_data.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

// Quantities are dropped and ids merged: two tasks asking for the same item leave one entry.
std::set<std::string> requiredItems(const std::vector<IBoardTaskPtr>& tasks) {
    std::set<std::string> required;
    for (const IBoardTaskPtr& task : tasks) {
        for (const MergeItemQuantity& quantity : task->mergeItems()) required.insert(quantity.mergeItemSerializationId);
    }
    return required;
}

}  // namespace

WorldTaskController::WorldTaskController(std::string controllerId, std::string tableId, SerAllTasksPtr story)
    : controllerId_(std::move(controllerId)),
      tableId_(std::move(tableId)),
      story_(story ? std::move(story) : WorldStoryData::mainTasks()) {
    // The lambda captures this, so the subscription is tied to context_, which the destructor
    // empties.
    activeLevelTasks_.subscribe(
        &context_,
        [this](const std::vector<IBoardTaskPtr>& tasks) { requiredForTasks_.setValue(requiredItems(tasks)); }, false);
}

WorldTaskController::~WorldTaskController() {
    context_.unsubscribeAll();
}

IMergeTableController* WorldTaskController::tableController() const {
    // Callers get null until the tables manager exists.
    if (!MergeTablesManager::hasInstance()) return nullptr;
    return MergeTablesManager::Instance().getTableController(tableId_).get();
}

void WorldTaskController::finishTask(const ITaskPtr& task) {
    engine::Log::warning("[WorldTaskController] " + controllerId_ + " cannot finish " +
                         (task ? task->taskId() : std::string("no task")) + " yet");
}

}  // namespace bw
