#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "game/content/board_tasks/level_task.h"
#include "game/content/board_tasks/player_board_tasks.h"
#include "game/content/tasks/i_task_controller.h"
#include "record/pending/pending_action.h"

namespace bw {

class MergePlayer;

// Runs the chains of one board task package for the player: which chains are finished, eligible and active,
// the current task of every active chain, and the advance of a chain when its task is finished, saved as
// "merge.board-tasks.save". It works on a copy of the record's progress, re-read at every publication of the
// merge part; a completion is built on another copy that the queued save carries and replays.
class BoardTasksController : public IExtraTaskController, public std::enable_shared_from_this<BoardTasksController> {
public:
    // Whether a map task of the main world is done.
    using MapTaskDone = std::function<bool(std::int32_t taskId)>;

    // Without `isMapTaskDone`, no map task counts as done.
    explicit BoardTasksController(TasksPackagePtr package, MapTaskDone isMapTaskDone = {});

    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>>& activeBoardTasks() override { return activeBoardTasks_; }
    // For MainTask: the tasks of the finished chains plus the counts of the others' states.
    std::int32_t getDoneTasks(TaskType taskType) const override;
    // Advances the task's chain when the task is this package's and the current task of an active chain; any
    // other task of the package (stale or repeated) is logged and ignored.
    void finishTask(const ITaskPtr& task) override;
    // A board task (MainTask) whose items the world's board holds and whose coins the player has.
    bool canFinishTask(const ITask& task) const override;
    void init(ISubjectContext& context, ITaskController& taskController) override;
    // None: board tasks show in the board's task panel, not in the task pop-up.
    std::vector<ITaskPtr> getActiveTasks() override { return {}; }

    void onPlayerUpdated(const MergePlayer& mergePlayer);
    void rebuildActiveTasks();
    // One more done task in the chain, normalised and saved; false when the save could not be queued, which
    // leaves the progress as it was.
    bool completeTaskInChain(std::int32_t chainId);

    // Stamps a new revision and queues the save; false when the queue refused it.
    static bool saveOnBackend(PlayerBoardTasks& boardTasks, PendingActionMode mode);

    const TasksPackage& package() const { return *package_; }
    const PlayerBoardTasks& boardTasks() const { return boardTasks_; }
    const std::set<std::int32_t>& finishedChains() const { return finishedChains_; }
    const std::vector<const TasksChain*>& eligibleChains() const { return eligibleChains_; }
    const std::vector<const TasksChain*>& activeChains() const { return activeChains_; }

private:
    void rebuildChainsCache();
    bool isChainActive(const TasksChain& chain, std::int32_t level) const;

    TasksPackagePtr package_;
    MapTaskDone isMapTaskDone_;
    ITaskController* taskController_ = nullptr;
    PlayerBoardTasks boardTasks_;
    std::set<std::int32_t> finishedChains_;
    std::vector<const TasksChain*> eligibleChains_;
    std::vector<const TasksChain*> activeChains_;
    BehaviorSubjectRepeat<std::vector<IBoardTaskPtr>> activeBoardTasks_;
};

}  // namespace bw
