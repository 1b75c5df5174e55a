/*
 * Shows board-task progress by chain and turns the buttons into resets, saves and completions. A
 * draw first brings the controller map up to date, then lets the user pick a package, builds
 * sorted rows from its chains and the player's progress, and applies the buttons to the selected
 * row. Rows and the map borrow raw pointers from the task objects, so the map is rebuilt when its
 * owner changes.
 */
#include "tools/devmenu/board_tasks_game_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "game/content/board_tasks/board_tasks_actions.h"
#include "game/content/board_tasks/board_tasks_controller.h"
#include "game/content/board_tasks/level_task.h"
#include "record/pending/api_pending_actions.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "shell/loading_scene/load_game.h"

namespace bw {

namespace {

bool contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

std::string BoardTasksGameTest::ChainState::text() const {
    const std::size_t length = chain->tasks.size();
    // A completed chain carries no state, so its length stands in for the count. With five tasks
    // it reads [5 of 5][Done], while an open chain with two done reads [2 of 5].
    if (completed) return fmt::format("{0}[{1} of {2}][Done]", name, length, length);
    return fmt::format("{0}[{1} of {2}]", name, state ? state->completedTasks : 0, length);
}

BoardTasksGameTest::BoardTasksGameTest(TaskWorldsSource source) : source_(std::move(source)) {
    if (!source_) {
        source_ = [] {
            TaskManager& tasks = TaskManager::Instance();
            return TaskWorlds{tasks.managerInstanceId(), {tasks.mainTasks(), tasks.holidayTasks()}};
        };
    }
}

bool BoardTasksGameTest::isActive() const {
    return parent().isPlaying() && LoadGame::IsGameReady();
}

void BoardTasksGameTest::findTasksControllers() {
    const TaskWorlds found = source_();
    // The owner id tells whether the cached pointers still belong to the current task manager.
    // Without this comparison a new manager would leave the menu using the old one's controllers.
    if (tasksControllers_ && controllersOwner_ == found.owner) return;
    controllersOwner_ = found.owner;
    tasksControllers_.emplace();
    for (WorldTaskController* world : found.worlds) appendController(world);
    // The chosen key outlives a rebuild, so the same package is found again under the new owner;
    // if it is gone, the pointer becomes null and drawWidget() stops early.
    const auto chosen = tasksControllers_->find(controllerId_);
    controller_ = chosen == tasksControllers_->end() ? nullptr : chosen->second;
}

void BoardTasksGameTest::appendController(WorldTaskController* world) {
    if (!world) return;
    for (const IExtraTaskControllerPtr& extra : world->extraTaskControllers()) {
        // Other kinds of extra controller fail the cast and are passed over. The key joins world
        // and package ids, so the same package id in two worlds gives two entries.
        auto* boardTasks = dynamic_cast<BoardTasksController*>(extra.get());
        if (boardTasks)
            (*tasksControllers_)[world->controllerId() + "." + boardTasks->package().tasksId()] = boardTasks;
    }
}

// Needs a chosen controller, as it is dereferenced without a test.
std::vector<BoardTasksGameTest::ChainState> BoardTasksGameTest::getChainStates() const {
    std::vector<ChainState> rows;
    const PlayerBoardTasks& progress = controller_->boardTasks();
    for (const TasksChainPtr& chain : controller_->package().chains()) {
        ChainState row;
        row.chain = chain.get();
        row.name = fmt::format("{0}<{1}>", chain->internalName, chain->chainId);
        row.completed = contains(progress.completedChains, chain->chainId);
        if (!row.completed) {
            const auto stored =
                std::find_if(progress.chainStates.begin(), progress.chainStates.end(),
                             [&chain](const PlayerChainState& s) { return s.chainId == chain->chainId; });
            // A chain the player has not started has no stored state and is shown with zero
            // completed tasks.
            row.state = stored == progress.chainStates.end() ? PlayerChainState(chain->chainId, 0) : *stored;
        }
        rows.push_back(std::move(row));
    }
    // Stable, so rows with equal names keep the package's order and the selected index keeps
    // pointing at the same chain between draws.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ChainState& a, const ChainState& b) { return a.name < b.name; });
    return rows;
}

void BoardTasksGameTest::drawWidget() {
    findTasksControllers();
    std::vector<std::string> keys;
    for (const auto& [key, controller] : *tasksControllers_) keys.push_back(key);
    DropdownFormatted("Tasks", controllerId_, keys, [this](const std::string& chosen) {
        controllerId_ = chosen;
        controller_ = tasksControllers_->at(chosen);
    });
    if (!controller_) return;
    std::vector<ChainState> rows = getChainStates();
    if (Button("Reset all tasks")) resetTasks();
    std::vector<std::string> texts;
    for (const ChainState& row : rows) texts.push_back(row.text());
    Dropdown("Chain", selectedChain_, texts, [this](int chosen) { selectedChain_ = chosen; });
    // The selection is an index into the sorted rows. It starts at -1 and survives a change of
    // package, so index 6 from a longer package is rejected when the new one has four chains.
    if (selectedChain_ < 0 || selectedChain_ >= static_cast<int>(rows.size())) return;
    const ChainState& row = rows[static_cast<std::size_t>(selectedChain_)];
    if (Button("Reset chain")) resetChain(row);
    if (Button("Complete next task")) completeCurrentTask(row, true);
    if (Button("Unlock chain")) completeCurrentTask(row, false);
}

PlayerBoardTasks BoardTasksGameTest::resetTasks() {
    // Copied before the reset is queued, so callers can restore parts of the old progress.
    PlayerBoardTasks old = controller_->boardTasks();
    ApiPendingActions::Instance().addAction(std::make_shared<BoardTasksResetPendingAction>(old.tasksId),
                                            PendingActionMode::SaveImmediately);
    return old;
}

// The reset covers the whole package, so the old progress is saved back afterwards with just this
// chain cleared. The reset has to be queued first, because the save is what brings the other
// chains back.
void BoardTasksGameTest::resetChain(const ChainState& row) {
    PlayerBoardTasks progress = resetTasks();
    const std::int32_t chainId = row.chain->chainId;
    std::erase(progress.completedChains, chainId);
    progress.getChainState(chainId).completedTasks = 0;
    BoardTasksController::saveOnBackend(progress, PendingActionMode::SaveImmediately);
}

// If chain 3 requires 2 and 2 requires 1, the list becomes 2, 1 and both are marked completed,
// while 3 itself is left open. The save comes before the completion, so the requirements are
// already in it when the next task is sent.
void BoardTasksGameTest::completeCurrentTask(const ChainState& row, bool sendComplete) {
    std::vector<std::int32_t> required;
    addDependingChildChains(required, row.chain->chainId);
    PlayerBoardTasks progress = controller_->boardTasks();
    for (const std::int32_t chainId : required) {
        if (!contains(progress.completedChains, chainId)) progress.completedChains.push_back(chainId);
    }
    BoardTasksController::saveOnBackend(progress, PendingActionMode::SaveImmediately);
    if (sendComplete) controller_->completeTaskInChain(row.chain->chainId);
}

void BoardTasksGameTest::addDependingChildChains(std::vector<std::int32_t>& chains, std::int32_t chainId) const {
    const TasksChain* chain = controller_->package().findChain(chainId);
    if (!chain || !chain->requiresChains) return;
    for (const std::int32_t required : *chain->requiresChains) addDependingChains(chains, required);
}

void BoardTasksGameTest::addDependingChains(std::vector<std::int32_t>& chains, std::int32_t chainId) const {
    // Besides avoiding duplicates, this ends the recursion when chains require each other in a
    // circle, which is why the id is added before its own requirements are followed.
    if (contains(chains, chainId)) return;
    chains.push_back(chainId);
    addDependingChildChains(chains, chainId);
}

}  // namespace bw
