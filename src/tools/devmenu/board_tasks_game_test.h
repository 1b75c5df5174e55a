#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/content/board_tasks/player_board_tasks.h"
#include "platform/crypto/guid.h"
#include "platform/debug_gui/game_test_widget.h"

namespace bw {

class BoardTasksController;
class WorldTaskController;
struct TasksChain;

// "Board Tasks": the player's progress in each chain of a board-task package, and resets and completions that
// go to the game server as board-task actions.
class BoardTasksGameTest final : public debug_gui::GameTestWidget {
public:
    static constexpr int kDevicePriority = 81;
    static constexpr int kEditorPriority = 81;

    // One row of the chain list.
    struct ChainState {
        bool completed = false;
        // None for a completed chain.
        std::optional<PlayerChainState> state;
        const TasksChain* chain = nullptr;
        std::string name;

        std::string text() const;
    };

    // The world controllers whose board-task controllers are offered, and the task manager they belong to.
    struct TaskWorlds {
        crypto::Guid owner;
        std::vector<WorldTaskController*> worlds;
    };
    using TaskWorldsSource = std::function<TaskWorlds()>;

    // By default the task manager's main and holiday worlds.
    explicit BoardTasksGameTest(TaskWorldsSource source = {});

    std::string getName() const override { return "Board Tasks"; }
    // Playing, once the game is ready.
    bool isActive() const override;
    void drawWidget() override;

    // The chosen package's chains, sorted by name.
    std::vector<ChainState> getChainStates() const;
    // Queues the reset of the chosen package; answers the progress as it was.
    PlayerBoardTasks resetTasks();
    void resetChain(const ChainState& row);
    // Completes the chains the chain requires; with `sendComplete` also its next task.
    void completeCurrentTask(const ChainState& row, bool sendComplete);

    // The chains `chainId` requires, directly or through others, appended to `chains` once each.
    void addDependingChildChains(std::vector<std::int32_t>& chains, std::int32_t chainId) const;

private:
    void findTasksControllers();
    void appendController(WorldTaskController* world);
    void addDependingChains(std::vector<std::int32_t>& chains, std::int32_t chainId) const;

    TaskWorldsSource source_;
    std::optional<std::map<std::string, BoardTasksController*>> tasksControllers_;
    // The task manager the controllers belong to: a new one (a re-login) makes them stale.
    crypto::Guid controllersOwner_;
    std::string controllerId_;
    BoardTasksController* controller_ = nullptr;
    int selectedChain_ = -1;
};

}  // namespace bw
