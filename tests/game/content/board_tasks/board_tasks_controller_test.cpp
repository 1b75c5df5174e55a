/*
 * Drives the board tasks controller against a live action queue and player record, and checks
 * which tasks it offers. Finishing a task queues a save, the queue replays it into the record, and
 * the controller derives its active tasks from the result. Level, completed chains, chain counts
 * and map tasks together decide which chains are open, and each open chain offers the task at its
 * current count. Each test calls start before it uses the controller, then changes one of these
 * inputs and reads the active ids.
 */
#include <gtest/gtest.h>

#include "game/board/model/fixture_board_task.h"
#include "game/content/board_tasks/board_tasks_actions.h"
#include "game/content/board_tasks/board_tasks_fixture.h"
#include "support/log_capture.h"

namespace bw {
namespace {

using Ids = std::vector<std::int32_t>;
using States = std::vector<PlayerChainState>;
using TaskIds = std::vector<std::string>;

class BoardTasksControllerTest : public test::BoardTasksFixture {
protected:
    void finishChainZero() {
        for (std::int32_t i = 0; i < 4; ++i) controller->finishTask(mainTask(0, i));
    }
    // Writes straight into the record and announces it, with no action queued, so a test can jump
    // to any progress without finishing tasks one by one.
    void publishEntry(const PlayerBoardTasks& entry) {
        PlayerBoardTasks::writeToRecord(*record().mergeData, entry);
        queue.api.notifyPlayerUpdated();
    }
    // Constructing by package name stamps a new revision, so each entry published this way differs
    // from the previous one even when the progress is equal.
    static PlayerBoardTasks entry(Ids completed, States states) {
        PlayerBoardTasks boardTasks("main");
        boardTasks.completedChains = std::move(completed);
        boardTasks.chainStates = std::move(states);
        return boardTasks;
    }

    test::LogCapture log;
};

TEST_F(BoardTasksControllerTest, ANewPlayerAtLevelOneSeesTheFirstTaskAlone) {
    BoardTasksController& tasks = start(1);
    EXPECT_EQ(activeIds(), TaskIds{"task.main.0.0"});
    EXPECT_TRUE(tasks.boardTasks().completedChains.empty());
    EXPECT_EQ(tasks.boardTasks().chainStates, (States{{0, 0}})) << "an active chain always has a state";
    EXPECT_FALSE(tasks.boardTasks().revision.isEmpty());
    // Eligibility ignores the player's level: chains 7 and 15 count here although they become
    // active only at level 2, so three eligible chains yield one active chain.
    ASSERT_EQ(tasks.eligibleChains().size(), 3u) << "chains 0, 7 and 15";
    EXPECT_EQ(tasks.eligibleChains()[1]->chainId, 7);
    EXPECT_EQ(tasks.activeChains().size(), 1u);
    EXPECT_TRUE(queued().empty()) << "nothing is saved before a completion";
}

TEST_F(BoardTasksControllerTest, LevelTwoAddsChainsSevenAndFifteenInPackageOrder) {
    start(1);
    atLevel(2);
    EXPECT_EQ(activeIds(), (TaskIds{"task.main.0.0", "task.main.7.0", "task.main.15.0"}));

    // Chain 1 takes the first place rather than joining at the end, because the list follows the
    // package's order and not the order in which chains opened.
    publishEntry(entry({0}, {}));
    EXPECT_EQ(activeIds(), (TaskIds{"task.main.1.0", "task.main.7.0", "task.main.15.0"}));
}

TEST_F(BoardTasksControllerTest, FinishingChainZeroCompletesItAndOpensChainOne) {
    BoardTasksController& tasks = start(1);
    controller->finishTask(mainTask(0, 0));
    ASSERT_EQ(queued().size(), 1u);
    const auto firstRevision = recordEntry()->revision;
    EXPECT_EQ(recordEntry()->chainStates, (States{{0, 1}})) << "the replay brings the save into the record";
    EXPECT_EQ(activeIds(), TaskIds{"task.main.0.1"});

    // The order matters, since only the task at the chain's current count is accepted. With i = 3
    // the count reaches 4, the chain's length, and chain 0 moves from the states to the completed
    // list.
    for (std::int32_t i = 1; i < 4; ++i) controller->finishTask(mainTask(0, i));
    ASSERT_EQ(queued().size(), 1u) << "each save replaces the unsent one";
    EXPECT_EQ(queued()[0].actionType, "merge.board-tasks.save");
    const PlayerBoardTasks saved = *recordEntry();
    EXPECT_EQ(saved.completedChains, Ids{0});
    EXPECT_TRUE(saved.chainStates.empty());
    EXPECT_NE(saved.revision, firstRevision) << "every save stamps a new revision";
    EXPECT_EQ(activeIds(), TaskIds{"task.main.1.0"});
    // No state is left for chain 0, so these 4 come from the length of the completed chain.
    EXPECT_EQ(tasks.getDoneTasks(TaskType::MainTask), 4);
}

TEST_F(BoardTasksControllerTest, AStaleOrForeignFinishChangesNothing) {
    start(1);
    controller->finishTask(mainTask(0, 0));
    const std::string before = record().mergeData->toJSON().ToString();

    // Chain 0 stands at count 1, so only its task 1 would be accepted: task 0 is behind and task 2
    // ahead. Task 0 of chain 1 would fit a count of 0, but that chain is not open until chain 0 is
    // completed.
    const struct {
        const char* name;
        ITaskPtr task;
    } cases[] = {
        {"the same task again", mainTask(0, 0)},
        {"a task ahead of the chain", mainTask(0, 2)},
        {"a task of a chain not started", mainTask(1, 0)},
        {"a task of another kind", std::make_shared<test::FixtureBoardTask>(std::vector<MergeItemQuantity>{})},
        {"no task", nullptr},
    };
    for (const auto& c : cases) {
        controller->finishTask(c.task);
        EXPECT_EQ(record().mergeData->toJSON().ToString(), before) << c.name;
    }
    EXPECT_TRUE(log.contains("task.main.0.0 is not the current task of chain 0; ignored"));
    EXPECT_EQ(activeIds(), TaskIds{"task.main.0.1"});
}

TEST_F(BoardTasksControllerTest, EligibilityFollowsFinishedChainsAndUnnormalisedStates) {
    BoardTasksController& tasks = start(2);
    const auto eligible = [&] {
        Ids ids;
        for (const TasksChain* chain : tasks.eligibleChains()) ids.push_back(chain->chainId);
        return ids;
    };
    // Chain 2 needs both 16 and 21 completed. Each of the first two cases leaves out one of them,
    // so a rule that accepted either would fail.
    const struct {
        const char* name;
        PlayerBoardTasks entry;
        bool chainTwoEligible;
    } cases[] = {
        {"chain 21 alone", entry({0, 7, 21}, {}), false},
        {"chain 16 alone", entry({0, 7, 15, 16}, {}), false},
        {"both", entry({0, 7, 15, 16, 21}, {}), true},
    };
    for (const auto& c : cases) {
        publishEntry(c.entry);
        const Ids ids = eligible();
        EXPECT_EQ(std::find(ids.begin(), ids.end(), 2) != ids.end(), c.chainTwoEligible) << c.name;
    }

    // The published entry is not normalised: chain 0 has a full count but is missing from the
    // completed list. It must open chain 1 all the same, and its 4 tasks must not be added once as
    // a finished chain and again as a state.
    publishEntry(entry({}, {{0, 4}}));
    EXPECT_TRUE(tasks.finishedChains().contains(0)) << "a state at its chain's length counts as finished";
    EXPECT_EQ(activeIds(), (TaskIds{"task.main.1.0", "task.main.7.0", "task.main.15.0"}));
    EXPECT_EQ(tasks.getDoneTasks(TaskType::MainTask), 4) << "counted once";

    publishEntry(entry({0, 99}, {{1, 3}, {98, 2}}));
    // Completed chain 0 adds its length of 4, and the states add 3 and 2, for 9 in all. Chain 99
    // adds nothing because the package has no length for it.
    EXPECT_EQ(tasks.getDoneTasks(TaskType::MainTask), 4 + 3 + 2) << "unknown ids add only their states";
    for (const TaskType type : {TaskType::WorldTask, TaskType::DailyTask, TaskType::DailyTimerTask})
        EXPECT_EQ(tasks.getDoneTasks(type), 0);
}

TEST_F(BoardTasksControllerTest, TheSameTasksInAnyOrderPublishNothing) {
    start(2);
    std::vector<TaskIds> published;
    controller->activeBoardTasks().subscribe(
        &context,
        [&](const std::vector<IBoardTaskPtr>& tasks) {
            TaskIds ids;
            for (const auto& task : tasks) ids.push_back(task->taskId());
            published.push_back(ids);
        },
        true);
    // Both this update and the move to level 3 lead to the same tasks, so subscribers must hear
    // nothing; the one list published later comes from finishing a task of chain 7.
    queue.api.notifyPlayerUpdated();
    atLevel(3);
    EXPECT_TRUE(published.empty());
    controller->finishTask(mainTask(7, 0));
    EXPECT_EQ(published, (std::vector<TaskIds>{{"task.main.0.0", "task.main.7.1", "task.main.15.0"}}));
}

TEST_F(BoardTasksControllerTest, AResetEmptiesTheRecordAndKeepsItsRevision) {
    start(1);
    publishEntry(entry({0, 1, 7}, {{15, 3}}));
    const auto revision = recordEntry()->revision;
    EXPECT_EQ(activeIds(), (TaskIds{"task.main.21.0", "task.main.8.0", "task.main.22.0"}))
        << "chain 15 waits for level 2";

    // The reset goes through the queue, whose replay must both empty the record and lead the
    // controller back to the first task. The assert stops the test if the action was refused, as
    // the checks below would then mean nothing.
    ASSERT_TRUE(queue.pending.addAction(std::make_shared<BoardTasksResetPendingAction>("main"),
                                        PendingActionMode::SaveImmediately));
    EXPECT_TRUE(recordEntry()->completedChains.empty());
    EXPECT_TRUE(recordEntry()->chainStates.empty());
    EXPECT_EQ(recordEntry()->revision, revision);
    EXPECT_EQ(activeIds(), TaskIds{"task.main.0.0"});
}

TEST_F(BoardTasksControllerTest, ASaveThatCannotBeQueuedChangesNothing) {
    BoardTasksController& tasks = start(1);
    queue.pending.removeAllPendingActions();
    test::QueueFixture unloaded;
    // The replacement queue has not been loaded and so refuses the save. The installed pointer is
    // shared and refers to a local object, so the fixture's own queue has to be put back before
    // this test ends.
    ApiPendingActions::installForTests(&unloaded.pending);
    EXPECT_FALSE(tasks.completeTaskInChain(0));
    ApiPendingActions::installForTests(&queue.pending);
    // The refused save must leave no trace: the controller's count is still 0, and the record has
    // not gained an entry.
    EXPECT_EQ(tasks.boardTasks().chainStates, (States{{0, 0}}));
    EXPECT_FALSE(recordEntry().has_value());
    EXPECT_EQ(activeIds(), TaskIds{"task.main.0.0"});
    EXPECT_TRUE(log.contains("the save of chain 0 was not queued"));
}

// A chain behind a map task of the main world.
class MapGatedPackage final : public LevelTasksBuilder<MapGatedPackage> {
public:
    MapGatedPackage() : LevelTasksBuilder("main") {}
    void buildTasks() override {
        // The single chain asks for map tasks 12 and 14 and states no level, so at level 1 only
        // those two tasks hold it back.
        chain(3, "gated")
            .requiresTasks({12, 14})
            .tasks({task(BoardTaskHero::HeroMom).coins(50).requiresItem("tool", 2)});
    }
};

TEST_F(BoardTasksControllerTest, AChainBehindMapTasksOpensWhenAllAreDone) {
    std::set<std::int32_t> done;
    // The callback captures done by reference, so later assignments are visible to it, but the
    // controller asks only when it rebuilds.
    start(1, MapGatedPackage::getPackage(), [&](std::int32_t taskId) { return done.contains(taskId); });
    EXPECT_TRUE(activeIds().empty());
    done = {12};
    // Without this explicit rebuild the empty list could simply be the earlier result; with it,
    // the check shows that task 12 alone is not enough.
    controller->rebuildActiveTasks();
    EXPECT_TRUE(activeIds().empty());
    done = {12, 14};
    // Nothing calls rebuildActiveTasks this time. Setting a new list, even an empty one, has to
    // trigger the rebuild that finds both tasks done.
    world.activeMapTasks().setValue(std::make_shared<std::vector<IMapTaskPtr>>());
    EXPECT_EQ(activeIds(), TaskIds{"task.main.3.0"}) << "a change of the map tasks rebuilds";
}

}  // namespace
}  // namespace bw
