/*
 * Checks the widget that completes, unlocks and resets board tasks, against the task record and
 * the queue of pending actions. The fixture wraps its board-task controller in a
 * WorldTaskController and hands that to the widget through a callback. Tests choose a package and
 * a chain by the text of their rows, press a button, and compare the record, the queued actions
 * and the redrawn rows.
 */
#include "tools/devmenu/board_tasks_game_test.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/content/board_tasks/board_tasks_actions.h"
#include "game/content/board_tasks/board_tasks_fixture.h"
#include "support/debug_gui/recording_gui.h"

namespace bw {
namespace {

class BoardTasksGameTestTest : public test::BoardTasksFixture {
protected:
    BoardTasksGameTestTest() {
        start(1);
        owner = crypto::Guid::newGuid();
        // The fixture's own controller goes in as the extra controller, so what the widget changes
        // can be read through recordEntry() and queued().
        shown = std::make_unique<WorldTaskController>("main", context, nullptr, nullptr,
                                                      std::vector<IExtraTaskControllerPtr>{controller});
    }

    // The row text the widget shows for the chain.
    std::string rowOf(std::int32_t chainId, std::int32_t done) const {
        // A chain 0 with the internal name "intro", five tasks and one done reads "intro<0>[1 of
        // 5]". The chain must exist in the package, as the result of findChain is dereferenced
        // unchecked.
        const TasksChain& chain = *TasksList::getPackage()->findChain(chainId);
        return chain.internalName + "<" + std::to_string(chainId) + ">[" + std::to_string(done) + " of " +
               std::to_string(chain.tasks.size()) + "]";
    }
    // Returns an empty string when no chain dropdown was drawn, so a search in it finds nothing.
    std::string chainLine(const std::vector<std::string>& lines) const {
        for (const std::string& line : lines) {
            if (line.rfind("dropdown Chain [", 0) == 0) return line;
        }
        return {};
    }
    // Chooses the package, then the chain by its row text.
    void choose(const std::string& row) {
        // The package needs a draw of its own: the chain dropdown appears after a package has been
        // chosen.
        host.recording.choose["Tasks"] = "main.main";
        host.draw();
        host.recording.choose["Chain"] = row;
        host.draw();
    }

    crypto::Guid owner;
    std::unique_ptr<WorldTaskController> shown;
    // The callback reads owner and shown at the time of the call, so a test can replace both and
    // the widget sees the new values.
    BoardTasksGameTest widget{[this] { return BoardTasksGameTest::TaskWorlds{owner, {shown.get()}}; }};
    test::RecordingParent host{widget};
};

TEST_F(BoardTasksGameTestTest, WithoutAChosenPackageOnlyThePackagesAreOffered) {
    // Index 0 is the "===" row, which stands for no package.
    EXPECT_EQ(host.draw(), std::vector<std::string>{"dropdown Tasks [===|main.main] 0"});
    host.recording.choose["Tasks"] = "main.main";
    const std::vector<std::string> drawn = host.draw();
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_EQ(drawn[1], "button Reset all tasks");
    const std::string chains = chainLine(drawn);
    EXPECT_NE(chains.find(rowOf(0, 0)), std::string::npos) << chains;
    // The last three characters hold the selected index, here -1.
    EXPECT_EQ(chains.substr(chains.size() - 3), " -1") << "no chain chosen yet";
}

TEST_F(BoardTasksGameTestTest, CompleteNextTaskAddsOneAndUnlockOnlySaves) {
    choose(rowOf(0, 0));
    host.recording.press = {"Complete next task"};
    host.draw();
    loop.step(2);
    EXPECT_EQ(recordEntry()->getChainState(0).completedTasks, 1);
    EXPECT_NE(chainLine(host.draw()).find(rowOf(0, 1)), std::string::npos);

    // Copied by value, so it keeps the old revision and chain states while the press changes the
    // entry.
    const auto before = *recordEntry();
    host.recording.press = {"Unlock chain"};
    host.draw();
    EXPECT_NE(recordEntry()->revision, before.revision) << "a chain without prerequisites still saves";
    EXPECT_EQ(queued().back().actionType, "merge.board-tasks.save");
    EXPECT_EQ(recordEntry()->completedChains, before.completedChains);
    EXPECT_EQ(recordEntry()->chainStates, before.chainStates);
}

TEST_F(BoardTasksGameTestTest, UnlockingAChainCompletesTheChainsItRequires) {
    const TasksChain& one = *TasksList::getPackage()->findChain(1);
    // Without this check an empty list of required chains would let the loop below pass without
    // testing anything.
    ASSERT_TRUE(one.requiresChains && !one.requiresChains->empty());
    choose(rowOf(1, 0));
    host.recording.press = {"Unlock chain"};
    host.draw();
    const std::vector<std::int32_t> completed = recordEntry()->completedChains;
    for (const std::int32_t required : *one.requiresChains) {
        EXPECT_NE(std::find(completed.begin(), completed.end(), required), completed.end()) << required;
    }
    EXPECT_EQ(std::find(completed.begin(), completed.end(), 1), completed.end()) << "the chain itself stays open";
}

TEST_F(BoardTasksGameTestTest, ResetAllQueuesOnlyTheReset) {
    choose(rowOf(0, 0));
    host.recording.press = {"Complete next task"};
    host.draw();
    loop.step(2);
    // Completing a task may have queued actions too, so the count is taken after it; the reset
    // must then add exactly one.
    const std::size_t queuedBefore = queued().size();
    host.recording.press = {"Reset all tasks"};
    host.draw();
    ASSERT_EQ(queued().size(), queuedBefore + 1);
    EXPECT_EQ(queued().back().actionType, BoardTasksResetPendingAction::kActionId);
    EXPECT_TRUE(recordEntry()->chainStates.empty());
    EXPECT_TRUE(recordEntry()->completedChains.empty());
}

TEST_F(BoardTasksGameTestTest, ANewTaskManagerRebuildsTheControllers) {
    choose(rowOf(0, 0));
    // A re-login: a new task manager whose world has no board-task controller; the old one is gone.
    owner = crypto::Guid::newGuid();
    // The old WorldTaskController is replaced before the fixture lets go of the board-task
    // controller. The package chosen earlier must then vanish from the dropdown, which falls back
    // to "===" at index 0.
    shown = std::make_unique<WorldTaskController>("main", context, nullptr, nullptr,
                                                  std::vector<IExtraTaskControllerPtr>{});
    controller.reset();
    EXPECT_EQ(host.draw(), std::vector<std::string>{"dropdown Tasks [===] 0"})
        << "the stale controller is neither listed nor used";
}

}  // namespace
}  // namespace bw
