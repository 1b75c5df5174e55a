/*
 * Checks the questions that are asked of tasks and of their controller: finish progress, sort
 * keys, readiness, activity and prizes. The controller used has no board; its active tasks are set
 * by hand and its canFinishTask answers from a list, so each expected answer follows from values
 * in the test itself. Board tasks are mostly simple fixture objects, while story tasks are real
 * SerTask records. The catalogue and the player's coins are shared beyond a single test, so the
 * fixture takes care of both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/model/fixture_board_task.h"
#include "game/content/board_tasks/level_task.h"
#include "game/content/catalogue/items_list.h"
#include "game/content/tasks/extended_merge_item_prize.h"
#include "game/content/tasks/i_task_extensions.h"
#include "game/content/tasks/ser_task.h"
#include "game/content/tasks/task_controller_extensions.h"
#include "game/economy/wallet/coins_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using test::FixtureBoardTask;

// The result is typed as the interface, so these tasks can share a list with LevelTask objects.
// Items and coins default to none, for tests where only the id matters.
IBoardTaskPtr boardTask(const std::string& id, std::vector<MergeItemQuantity> items = {}, std::int32_t coins = 0) {
    return std::make_shared<FixtureBoardTask>(std::move(items), id, coins);
}

// A controller without a board (so unwired) whose tasks can be finished when their id is listed.
class ListedTasksController : public WorldTaskController {
public:
    ListedTasksController() : WorldTaskController("main", "main") {}
    // Looks at the id alone and ignores items and coins, so a test can make a task ready without
    // meeting its requirements.
    bool canFinishTask(const ITask& task) const override {
        return std::find(finishable.begin(), finishable.end(), task.taskId()) != finishable.end();
    }
    std::vector<std::string> finishable;
};

class TaskInterfacesTest : public test::EngineFixture {
protected:
    // Prizes are resolved to catalogue items by id, so the catalogue is built before any test body
    // runs.
    TaskInterfacesTest() { ItemsList::Instance(); }
    // The coins manager outlives the fixture, so the quantity set by a test has to be dropped here
    // before the next test starts.
    ~TaskInterfacesTest() override { CoinsManager::relogin(); }

    ListedTasksController controller;
};

TEST_F(TaskInterfacesTest, FinishProgressCountsTheMetRequirements) {
    struct Case {
        const char* name;
        std::vector<MergeItemQuantity> items;
        std::int32_t coins;
        std::int32_t playerCoins;
        float progress;
        std::int32_t storyKey;
    };
    // Without a board no item counts as present.
    const std::vector<Case> cases = {
        {.name = "no requirements", .items = {}, .coins = 0, .playerCoins = 100, .progress = 0.0f, .storyKey = 0},
        {.name = "coins only, enough", .items = {}, .coins = 50, .playerCoins = 50, .progress = 1.0f, .storyKey = 1},
        {.name = "coins only, short", .items = {}, .coins = 50, .playerCoins = 49, .progress = 0.0f, .storyKey = 0},
        {.name = "two items missing, coins enough",
         .items = {{"tool:2", 1}, {"paint:1", 1}},
         .coins = 30,
         .playerCoins = 40,
         .progress = 1.0f / 3,
         .storyKey = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoinsManager::Instance().setCoinsQuantity(c.playerCoins);
        const auto task = boardTask("t", c.items, c.coins);
        // Progress is the number of met requirements over the number of all requirements, with
        // coins counting as one requirement when asked for. In the last case two items are missing
        // and the coins suffice, so 1 of 3 is met. A task without requirements gives 0 and must
        // not divide by zero.
        EXPECT_FLOAT_EQ(TaskControllerExtensions::getFinishProgress(controller, *task), c.progress);
        // The story task asks for coins alone, so its progress is either 0 or 1 even where the
        // board task stands at a third.
        SerTask story;
        story.setRequiresCoins(c.coins);
        EXPECT_EQ(TaskControllerExtensions::getTaskPopUpPriority(controller, story), c.coins > 0 ? c.storyKey : 0);
    }
}

TEST_F(TaskInterfacesTest, SortKeysOfTheTaskKinds) {
    struct Case {
        float progress;
        std::int32_t story;
        std::int32_t board;
    };
    // The board key is ten times the progress, with halves rounded to the even number: 0.25 gives
    // 2.5 and so 2, while 0.75 gives 7.5 and so 8. Rounding halves up would give 3 for the first.
    // The story key only tells no progress from some.
    const std::vector<Case> cases = {{0.0f, 0, 0}, {0.25f, 1, 2}, {0.5f, 1, 5}, {0.75f, 1, 8}, {1.0f, 1, 10}};
    const SerTask story;
    const auto board = boardTask("b");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(story.getTaskPopUpPriority(c.progress), c.story);
        EXPECT_EQ(board->getTaskPopUpPriority(c.progress), c.board);
    }
}

TEST_F(TaskInterfacesTest, IsSameComparesCountsAndTheIdsOfTheSecondList) {
    const IBoardTaskPtr x = boardTask("x");
    const IBoardTaskPtr y = boardTask("y");
    const IBoardTaskPtr otherX = boardTask("x");
    struct Case {
        const char* name;
        std::vector<IBoardTaskPtr> a;
        std::vector<IBoardTaskPtr> b;
        bool same;
    };
    // After the counts, each id of the second list is looked up in the first, so the answer
    // depends on the argument order: {x, y} against {x, x} is the same, but {x, x} against {x, y}
    // is not, as y is missing from the first list.
    const std::vector<Case> cases = {
        {.name = "two empty lists", .a = {}, .b = {}, .same = true},
        {.name = "different counts", .a = {x}, .b = {x, y}, .same = false},
        {.name = "the same ids in another order", .a = {x, y}, .b = {y, x}, .same = true},
        {.name = "a repeated id of the first list", .a = {x, y}, .b = {x, x}, .same = true},
        {.name = "ids, not objects, are compared", .a = {x}, .b = {otherX}, .same = true},
        {.name = "an id the first list lacks", .a = {x, x}, .b = {x, y}, .same = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ITaskExtensions::isSame(c.a, c.b), c.same);
    }
}

TEST_F(TaskInterfacesTest, ControllerQuestions) {
    // This controller offers no extra task controller, and the answer is null, which a caller has
    // to check for.
    EXPECT_EQ(TaskControllerExtensions::getExtraTaskController<IExtraTaskController>(controller), nullptr);

    const IBoardTaskPtr a = boardTask("a", {{"tool:2", 1}});
    const IBoardTaskPtr b = boardTask("b", {{"paint:1", 2}});
    const IBoardTaskPtr c = boardTask("c");
    controller.activeLevelTasks().setValue({a, b, c});
    // Listed as c before a on purpose, so the check below can tell the active order from the order
    // of this list.
    controller.finishable = {"c", "a"};
    std::vector<IBoardTaskPtr> ready = TaskControllerExtensions::gerReadyToFinishBoardTasks(controller);
    EXPECT_EQ(ready, (std::vector<IBoardTaskPtr>{a, c})) << "in the active order";
    // Emptying the returned list must leave the controller's own tasks alone, which the next two
    // checks confirm.
    ready.clear();
    EXPECT_EQ(controller.activeLevelTasks().value().size(), 3u) << "the answer is a new list";
    EXPECT_EQ(TaskControllerExtensions::gerReadyToFinishBoardTasks(controller).size(), 2u);

    // Required items are held as serialized ids with their level, so needing paint:1 says nothing
    // about paint:2.
    controller.requiredForTasks().setValue({"tool:2", "paint:1"});
    EXPECT_TRUE(TaskControllerExtensions::isRequiredForTask(controller, "paint:1"));
    EXPECT_FALSE(TaskControllerExtensions::isRequiredForTask(controller, "paint:2"));

    // Has to come before the setValue below, since it covers the state in which the list of map
    // tasks has not been set.
    EXPECT_FALSE(TaskControllerExtensions::isMapTaskActive(controller, 5)) << "no map tasks built yet";
    auto story = std::make_shared<SerTask>();
    story->setTasksEditorId(5);
    controller.activeMapTasks().setValue(std::make_shared<std::vector<IMapTaskPtr>>(std::vector<IMapTaskPtr>{story}));
    EXPECT_TRUE(TaskControllerExtensions::isMapTaskActive(controller, 5));
    EXPECT_FALSE(TaskControllerExtensions::isMapTaskActive(controller, 6));
}

TEST_F(TaskInterfacesTest, IsBoardTaskActiveMatchesChainTasksByChainAndPosition) {
    // Chain and position are fields of LevelTask, so these have to be real level tasks; a fixture
    // task is given only items, an id and coins.
    const auto chainTask = [](std::int32_t chainId, std::int32_t position) {
        auto task = std::make_shared<LevelTask>(BoardTaskHero::HeroMain);
        task->tasksPackageId = "main";
        task->chainId = chainId;
        task->chainSequenceId = position;
        return task;
    };
    // Chain ids need not be positions in the package: chain 7's second task is active.
    controller.activeLevelTasks().setValue({chainTask(0, 0), chainTask(7, 1), boardTask("task.main.3.2")});
    struct Case {
        std::int32_t chainId;
        std::int32_t position;
        bool active;
    };
    // The pairs 0/1 and 7/0 each take the chain from one active task and the position from the
    // other. They must fail, because both values have to match on the same task.
    const std::vector<Case> cases = {
        {0, 0, true},
        {7, 1, true},
        {0, 1, false},
        {7, 0, false},
        {1, 0, false},
        // A task of another class never matches, whatever its id says.
        {3, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chainId) + "/" + std::to_string(c.position));
        EXPECT_EQ(TaskControllerExtensions::isBoardTaskActive(controller, c.chainId, c.position), c.active);
    }
    controller.activeLevelTasks().setValue({});
    EXPECT_FALSE(TaskControllerExtensions::isBoardTaskActive(controller, 0, 0)) << "no active tasks";
}

TEST_F(TaskInterfacesTest, ConvertToExtendedPrizeGivesOneEntryPerUnit) {
    // A quantity of n becomes n separate entries in the order of the input, here 1 + 2 = 3.
    const std::vector<ExtendedMergeItemPrize> prizes =
        ExtendedMergeItemPrizeExtensions::convertToExtendedPrize({{"tool:2", 1}, {"paint:1", 2}});
    ASSERT_EQ(prizes.size(), 3u);
    const std::vector<std::string> ids = {"tool:2", "paint:1", "paint:1"};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ASSERT_NE(prizes[i].mergeItem, nullptr);
        EXPECT_EQ(prizes[i].mergeItem->serializeId(), ids[i]);
        EXPECT_EQ(prizes[i].experience, 0);
    }
    EXPECT_TRUE(ExtendedMergeItemPrizeExtensions::convertToExtendedPrize({}).empty());
    // Zero and negative quantities add no entries, and a negative one must not be taken for a huge
    // unsigned count.
    EXPECT_TRUE(ExtendedMergeItemPrizeExtensions::convertToExtendedPrize({{"tool:2", 0}, {"tool:2", -3}}).empty());
    // An id the catalogue lacks still gives one entry per unit, but with a null item, so the
    // number of entries does not show that the items exist.
    const auto unknown = ExtendedMergeItemPrizeExtensions::convertToExtendedPrize({{"nothing:1", 2}});
    ASSERT_EQ(unknown.size(), 2u);
    EXPECT_EQ(unknown[0].mergeItem, nullptr);
    EXPECT_EQ(unknown[1].mergeItem, nullptr);
}

TEST_F(TaskInterfacesTest, AStoryTaskAnswersAsAWorldTask) {
    SerTask task;
    task.setTasksEditorId(12);
    task.setTitle("Fix the roof");
    task.setPrizeItems({{"tool:2", 2}});
    task.setPrizeExperience(7);
    EXPECT_EQ(task.taskId(), "world.12");
    EXPECT_EQ(SerTask::getTaskId(12), "world.12");
    EXPECT_EQ(task.analyticsName(), "world.12-Fix the roof");
    EXPECT_EQ(task.analyticsType(), "world");
    EXPECT_EQ(task.getTaskType(), TaskType::WorldTask);
    EXPECT_EQ(task.prizeCoins(), 0);
    EXPECT_EQ(task.toastIfCanNotFinishTask(), "This task requires more money") << "no translation table is loaded";
    TaskListTemplates templates;
    templates.heroTaskTemplate = "HeroTaskTemplate";
    templates.taskPopUpOneRowTemplate = "TaskPopUpOneRowTemplate";
    // The kind of task picks the template name: a story task takes the one-row template and a
    // board task the hero template.
    EXPECT_EQ(task.getTaskTemplate(templates), "TaskPopUpOneRowTemplate");
    EXPECT_EQ(boardTask("b")->getTaskTemplate(templates), "HeroTaskTemplate");

    const std::vector<ExtendedMergeItemPrize> prizes = task.getPrizes();
    // Two units of tool:2 give two entries, and the experience follows as a third with no item. A
    // reader of this list has to expect the null item and look at the experience instead.
    ASSERT_EQ(prizes.size(), 3u);
    EXPECT_EQ(prizes[1].mergeItem->serializeId(), "tool:2");
    EXPECT_EQ(prizes[2].mergeItem, nullptr);
    EXPECT_EQ(prizes[2].experience, 7);
    task.setPrizeExperience(0);
    EXPECT_EQ(task.getPrizes().size(), 2u) << "no experience entry without experience";
}

TEST_F(TaskInterfacesTest, TheLeastWorldControllerKeepsItsShownTasksAndFinishesNothing) {
    // Uses the controller as constructed, with no board, no map holder and no tasks set, so these
    // are the answers it gives on its own.
    EXPECT_EQ(controller.taskPrizesDestination(), TaskPrizesDestination::PendingItems);
    EXPECT_EQ(controller.controllerId(), "main");
    // An empty story counts as finished, so a true answer here does not prove that any task was
    // ever done.
    EXPECT_TRUE(controller.isAllTasksDone()) << "the story is empty without a map holder";
    ShownTasksState state;
    state.visibleTasks = {"world.1", "world.2"};
    controller.saveShownTasksState(state);
    // The state has to come back equal from the controller, and the next line asks the same of its
    // JSON form, where the visible tasks are stored under the key "tasks" in their given order.
    EXPECT_EQ(controller.getShownTasksState(), state);
    EXPECT_EQ(JSONObject::read<ShownTasksState>(state.toJSON()), state);
    EXPECT_EQ(state.toJSON().ToString(), R"({"tasks":["world.1","world.2"]})");
}

}  // namespace
}  // namespace bw
