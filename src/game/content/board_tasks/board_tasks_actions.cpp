/*
 * Carries board-task progress through the action queue and replays it onto the merge part. Both
 * actions replay along one path: take the package's entry from the record or start a new one,
 * change it, and write it back. The keys written by getActionParams are the ones fromParams reads,
 * so a stored action can be rebuilt.
 */
#include "game/content/board_tasks/board_tasks_actions.h"

#include "core/json/json_extensions.h"
#include "game/content/board_tasks/board_tasks_utilities.h"
#include "record/actions/pending_action_registry.h"

namespace bw {

namespace {

// The record's entry of the package; a missing one is new, with the all-zero revision, so that every replay
// of the same actions builds the same record.
PlayerBoardTasks recordEntry(const MergePlayer& mergePlayer, const std::string& tasksId) {
    if (auto entry = PlayerBoardTasks::readFromRecord(mergePlayer, tasksId)) return std::move(*entry);
    PlayerBoardTasks entry;
    entry.tasksId = tasksId;
    return entry;
}

}  // namespace

std::shared_ptr<BoardTasksSavePendingAction> BoardTasksSavePendingAction::fromParams(const JSONObject& params) {
    return std::make_shared<BoardTasksSavePendingAction>(
        JsonExtensions::readKey<PlayerBoardTasks>(params, "boardTasks"));
}

bool BoardTasksSavePendingAction::shouldReplace(const PendingAction& oldAction) const {
    const auto* older = dynamic_cast<const BoardTasksSavePendingAction*>(&oldAction);
    // Saves of different packages stay queued side by side, and a queued reset is of another type,
    // so a later save does not replace it.
    return older && older->boardTasks.tasksId == boardTasks.tasksId;
}

JSONObject BoardTasksSavePendingAction::getActionParams() const {
    JSONObject params;
    params.set("boardTasks", boardTasks.toJSON());
    return params;
}

void BoardTasksSavePendingAction::updatePlayer(MergePlayer& mergePlayer) {
    PlayerBoardTasks entry = recordEntry(mergePlayer, boardTasks.tasksId);
    BoardTasksUtilities::overrideTasks(entry, boardTasks);
    // Set after the merge, so the entry ends with the save's revision whatever it carried before.
    entry.revision = boardTasks.revision;
    PlayerBoardTasks::writeToRecord(mergePlayer, entry);
}

std::shared_ptr<BoardTasksResetPendingAction> BoardTasksResetPendingAction::fromParams(const JSONObject& params) {
    return std::make_shared<BoardTasksResetPendingAction>(params.getString("tasksId").value_or(""));
}

JSONObject BoardTasksResetPendingAction::getActionParams() const {
    JSONObject params;
    params.set("tasksId", tasksId);
    return params;
}

void BoardTasksResetPendingAction::updatePlayer(MergePlayer& mergePlayer) {
    PlayerBoardTasks entry = recordEntry(mergePlayer, tasksId);
    // Both lists have to go: completedChains left alone would still mark chains as finished, and
    // chainStates left alone would keep their counts.
    entry.chainStates.clear();
    entry.completedChains.clear();
    PlayerBoardTasks::writeToRecord(mergePlayer, entry);
}

void registerBoardTaskActions(PendingActionRegistry& registry) {
    registry.add<BoardTasksSavePendingAction>();
    registry.add<BoardTasksResetPendingAction>();
}

}  // namespace bw
