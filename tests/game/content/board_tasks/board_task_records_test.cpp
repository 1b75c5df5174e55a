/*
 * Checks stored task progress as plain data, with no controller involved. It goes from the JSON
 * form of one package's record, through the rules that normalise a record and merge one into
 * another, to the save and reset actions that apply such changes to a player record. A player
 * record holds one entry per package, found by its tasksId. Within an entry a chain is either
 * listed as completed or has a state with a count of finished tasks, and the rules keep it from
 * being both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/board_tasks/board_tasks_actions.h"
#include "game/content/board_tasks/board_tasks_utilities.h"
#include "game/content/board_tasks/tasks_list.h"
#include "game/content/catalogue/items_list.h"
#include "record/actions/pending_action_registry.h"
#include "record/player/merge_player.h"

namespace bw {
namespace {

using Ids = std::vector<std::int32_t>;
using States = std::vector<PlayerChainState>;

// A fixed value, so the expected JSON can spell it out and a kept revision can be told from a
// newly made one.
constexpr const char* kRevision = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

// Text that does not parse as a guid yields a default guid instead of failing, which is how a test
// asks for a record without a revision.
PlayerBoardTasks progress(Ids completed, States states, const char* revision = kRevision) {
    PlayerBoardTasks record;
    record.tasksId = "main";
    record.completedChains = std::move(completed);
    record.chainStates = std::move(states);
    record.revision = crypto::Guid::parse(revision).value_or(crypto::Guid());
    return record;
}

PlayerBoardTasks readText(const char* json) {
    return JSONObject::read<PlayerBoardTasks>(JSONObject(std::string_view(json)));
}

TEST(BoardTaskRecordsTest, TheRecordWritesAllFourKeysAndReadsBackTheSame) {
    const PlayerBoardTasks record = progress({0, 1}, {{7, 2}, {15, 0}});
    // Comparing text pins the order of the keys as well as their values, and the default record
    // shows that empty fields are written rather than left out.
    EXPECT_EQ(
        record.toJSON().ToString(),
        std::string(R"({"tasksId":"main","completedChains":[0,1],"chainStates":[{"chainId":7,"completedTasks":2},)") +
            R"({"chainId":15,"completedTasks":0}],"revision":")" + kRevision + R"("})");
    EXPECT_EQ(JSONObject::read<PlayerBoardTasks>(record.toJSON()), record);
    EXPECT_EQ(
        PlayerBoardTasks().toJSON().ToString(),
        R"({"tasksId":"","completedChains":[],"chainStates":[],"revision":"00000000-0000-0000-0000-000000000000"})");
}

TEST(BoardTaskRecordsTest, MissingOrMalformedKeysReadAsDefaults) {
    // Bad input costs only the field it sits in: tasksId survives each case. In the last one, a
    // state without a count reads as 0, and an empty object stays in the list as {0, 0} instead of
    // being dropped.
    const struct {
        const char* json;
        PlayerBoardTasks expected;
    } cases[] = {
        {R"({"tasksId":"main"})", progress({}, {}, "")},
        {R"({"tasksId":"main","revision":""})", progress({}, {}, "")},
        {R"({"tasksId":"main","revision":"not-a-guid"})", progress({}, {}, "")},
        {R"({"tasksId":"main","revision":42})", progress({}, {}, "")},
        {R"({"tasksId":"main","chainStates":[{"chainId":3},{}]})", progress({}, {{3, 0}, {0, 0}}, "")},
    };
    for (const auto& c : cases) EXPECT_EQ(readText(c.json), c.expected) << c.json;
}

TEST(BoardTaskRecordsTest, LookingUpAChainStateAddsAMissingOne) {
    // getChainState returns a reference into the record, so writing through it changes the stored
    // count. Looking up chain 15 appends a state with count 0 first, which means that even a
    // lookup meant only for reading can grow the list. Growth may move the vector's storage, so a
    // reference from an earlier lookup must not be kept across it.
    PlayerBoardTasks record = progress({}, {{7, 2}});
    EXPECT_EQ(record.getChainState(7).completedTasks, 2);
    EXPECT_EQ(record.chainStates.size(), 1u);
    record.getChainState(15).completedTasks = 1;
    EXPECT_EQ(record.chainStates, (States{{7, 2}, {15, 1}}));
    EXPECT_FALSE(PlayerBoardTasks("main").revision.isEmpty()) << "a new record gets a revision";
}

class BoardTaskRulesTest : public ::testing::Test {
protected:
    BoardTaskRulesTest() { ItemsList::Instance(); }
    // The expected values below depend on this package's chain lengths: chain 0 has four tasks,
    // and chain 1 has more than three.
    const TasksPackage& package = *TasksList::getPackage();
};

// A state whose count reaches its chain's length, or passes it, turns into a completed id at the
// end of the list. With {5} completed and chain 0 at 9 of 4, the result is {5, 0} and no states.
// States of unknown or already completed chains are dropped, while unfinished ones stay as they
// are.
TEST_F(BoardTaskRulesTest, NormalisingMovesFinishedChainsAndDropsStrayStates) {
    const struct {
        const char* name;
        PlayerBoardTasks before;
        Ids completed;
        States states;
    } cases[] = {
        {.name = "a chain at its length is completed",
         .before = progress({}, {{0, 4}, {1, 3}}),
         .completed = {0},
         .states = {{1, 3}}},
        {.name = "an unknown chain's state goes",
         .before = progress({}, {{99, 1}, {7, 2}}),
         .completed = {},
         .states = {{7, 2}}},
        {.name = "a completed chain's state goes", .before = progress({0}, {{0, 2}}), .completed = {0}, .states = {}},
        {.name = "a completed chain is not added twice",
         .before = progress({0}, {{0, 4}}),
         .completed = {0},
         .states = {}},
        {.name = "past the length counts as finished",
         .before = progress({5}, {{0, 9}}),
         .completed = {5, 0},
         .states = {}},
    };
    for (const auto& c : cases) {
        // Normalising works in place, so it is given a copy and the case table stays unchanged.
        PlayerBoardTasks record = c.before;
        BoardTasksUtilities::normalizeTasks(record, package);
        EXPECT_EQ(record.completedChains, c.completed) << c.name;
        EXPECT_EQ(record.chainStates, c.states) << c.name;
    }
}

// Merging takes the union of completed chains and the larger count for each remaining one.
// Completed ids keep the target's order, then new ones follow in the source's order: {7, 0} with
// {1, 0, 15} gives {7, 0, 1, 15}. In the first case the target's own state {1, 3} goes because the
// source has completed chain 1.
TEST_F(BoardTaskRulesTest, OverridingNeverLosesProgress) {
    const struct {
        const char* name;
        PlayerBoardTasks target;
        PlayerBoardTasks source;
        Ids completed;
        States states;
    } cases[] = {
        {.name = "completed chains join and their states go",
         .target = progress({0}, {{1, 3}}),
         .source = progress({0, 1}, {{7, 2}}),
         .completed = {0, 1},
         .states = {{7, 2}}},
        {.name = "the larger count stays",
         .target = progress({}, {{7, 5}}),
         .source = progress({}, {{7, 2}}),
         .completed = {},
         .states = {{7, 5}}},
        {.name = "the larger count wins",
         .target = progress({}, {{7, 2}}),
         .source = progress({}, {{7, 5}, {15, 1}}),
         .completed = {},
         .states = {{7, 5}, {15, 1}}},
        {.name = "own ids first, then the new ones",
         .target = progress({7, 0}, {}),
         .source = progress({1, 0, 15}, {}),
         .completed = {7, 0, 1, 15},
         .states = {}},
    };
    for (const auto& c : cases) {
        PlayerBoardTasks target = c.target;
        PlayerBoardTasks source = c.source;
        // The source needs a different revision here; with equal ones, the check that the target
        // keeps its own would prove nothing.
        source.revision = crypto::Guid::newGuid();
        BoardTasksUtilities::overrideTasks(target, source);
        EXPECT_EQ(target.completedChains, c.completed) << c.name;
        EXPECT_EQ(target.chainStates, c.states) << c.name;
        EXPECT_EQ(target.revision.toString(), kRevision) << c.name;
    }
}

TEST(BoardTaskActionsTest, ASaveReplacesOnlyTheUnsentSaveOfItsPackage) {
    const BoardTasksSavePendingAction save(progress({}, {{0, 1}}));
    PlayerBoardTasks other = progress({}, {});
    other.tasksId = "holiday";
    EXPECT_TRUE(save.allowReplacement());
    // Only the action type and the package decide, so a save with different progress still
    // matches. A save for "holiday" and a reset of "main" do not, and both stay in the queue
    // beside it.
    EXPECT_TRUE(save.shouldReplace(BoardTasksSavePendingAction(progress({}, {}))));
    EXPECT_FALSE(save.shouldReplace(BoardTasksSavePendingAction(other)));
    EXPECT_FALSE(save.shouldReplace(BoardTasksResetPendingAction("main")));
    EXPECT_FALSE(BoardTasksResetPendingAction("main").allowReplacement());
    EXPECT_EQ(save.actionId(), "merge.board-tasks.save");
    EXPECT_EQ(save.apiVersion(), "1.0");
    EXPECT_EQ(save.getActionParams().ToString(), R"({"boardTasks":)" + save.boardTasks.toJSON().ToString() + "}");
    EXPECT_EQ(BoardTasksResetPendingAction("main").getActionParams().ToString(), R"({"tasksId":"main"})");
}

TEST(BoardTaskActionsTest, ASaveReplayedOntoARicherRecordKeepsTheLargerCounts) {
    MergePlayer server;
    PlayerBoardTasks::writeToRecord(server, progress({0}, {{1, 6}, {7, 1}}));
    // Chain 0 is already completed on the server, so its count of 3 is discarded. Chain 1 keeps
    // max(6, 2) = 6 and chain 7 takes max(1, 4) = 4.
    PlayerBoardTasks saved = progress({}, {{0, 3}, {1, 2}, {7, 4}});
    saved.revision = crypto::Guid::newGuid();
    BoardTasksSavePendingAction(saved).updatePlayer(server);

    const PlayerBoardTasks merged = *PlayerBoardTasks::readFromRecord(server, "main");
    EXPECT_EQ(merged.completedChains, (Ids{0}));
    EXPECT_EQ(merged.chainStates, (States{{1, 6}, {7, 4}}));
    // The merge rule alone leaves the target's revision untouched, so the action has to set it as
    // a step of its own.
    EXPECT_EQ(merged.revision, saved.revision) << "the record takes the save's revision";
    EXPECT_EQ(server.boardTasks.size(), 1u);
}

TEST(BoardTaskActionsTest, ReplaysCreateAMissingEntryAndResetKeepsTheRevision) {
    MergePlayer record;
    JSONObject otherPackage;
    otherPackage.set("tasksId", "holiday");
    // This entry comes first and has a single key, so its text at index 0 later shows that it was
    // neither replaced nor rewritten with all four keys.
    record.boardTasks.emplace_back(otherPackage);
    BoardTasksSavePendingAction(progress({0}, {{1, 2}})).updatePlayer(record);
    ASSERT_EQ(record.boardTasks.size(), 2u);
    EXPECT_EQ(*PlayerBoardTasks::readFromRecord(record, "main"), progress({0}, {{1, 2}}));

    BoardTasksResetPendingAction("main").updatePlayer(record);
    // The expected record carries kRevision, the revision the save brought in, so the reset has
    // cleared the progress and nothing else.
    EXPECT_EQ(*PlayerBoardTasks::readFromRecord(record, "main"), progress({}, {}));
    EXPECT_EQ(record.boardTasks[0].json().ToString(), R"({"tasksId":"holiday"})") << "other packages stay";

    MergePlayer fresh;
    BoardTasksResetPendingAction("main").updatePlayer(fresh);
    // An entry created by a reset has the default guid, although constructing a record by package
    // name gives it a new one. A random value would make two replays of the same reset disagree.
    EXPECT_EQ(*PlayerBoardTasks::readFromRecord(fresh, "main"), progress({}, {}, ""));
}

TEST(BoardTaskActionsTest, TheRegistryRebuildsBothActionsFromTheirParcels) {
    PendingActionRegistry registry;
    // Registration has to come before create, which must turn a parcel back into its concrete
    // action type; the casts below check that type, and the comparisons check that the parameters
    // survived.
    registerBoardTaskActions(registry);
    const PlayerBoardTasks saved = progress({0}, {{1, 2}});
    const PendingActionPtr save =
        registry.create(PendingActionParcel::create(std::make_shared<BoardTasksSavePendingAction>(saved)));
    ASSERT_TRUE(std::dynamic_pointer_cast<BoardTasksSavePendingAction>(save));
    EXPECT_EQ(std::dynamic_pointer_cast<BoardTasksSavePendingAction>(save)->boardTasks, saved);
    const PendingActionPtr reset =
        registry.create(PendingActionParcel::create(std::make_shared<BoardTasksResetPendingAction>("main")));
    ASSERT_TRUE(std::dynamic_pointer_cast<BoardTasksResetPendingAction>(reset));
    EXPECT_EQ(std::dynamic_pointer_cast<BoardTasksResetPendingAction>(reset)->tasksId, "main");
}

}  // namespace
}  // namespace bw
