/*
 * Plays board tasks from start to end: a board is seeded, a row's complete button is pressed, and
 * the results are read from the wallet, the saved board, the task panel and the server's stored
 * player. The fixture logs a client in to a local server, starts the managers, then builds the
 * scene over them. The managers are singletons shared by the whole test process, so they are
 * dropped before and after each test. Changes are checked locally first, and deliver() must run
 * before the server's copy is compared. The scene can be destroyed and rebuilt while the managers
 * and the client live on.
 */
#include <gtest/gtest.h>

#include "board_scene/scene/hero_single_task_widget.h"
#include "board_scene/scene/merge_level_scene.h"
#include "board_scene/scene/register_board_scene_screens.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/content/board_tasks/player_board_tasks.h"
#include "game/content/catalogue/items_list.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/levels/player_experience.h"
#include "game/economy/wallet/coins_manager.h"
#include "screens/shared/register_shared_screens.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"
#include "support/board/tables_fixture.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

namespace bw {
namespace {

// The board scene's task panel over a logged-in client of a local game server.
class BoardTaskDeliveryTest : public ::testing::Test {
protected:
    BoardTaskDeliveryTest() {
        ItemsList::Instance();
        // Drops whatever an earlier test in the same process left in the singletons, so this test
        // starts from its own login.
        dropManagers();
    }
    ~BoardTaskDeliveryTest() override {
        // Subscriptions go first, while the client is still alive, because the members are
        // destroyed only after this body ends.
        client.queue.localApi.ManagersContext().unsubscribeAll();
        dropManagers();
    }

    static void dropManagers() {
        TaskManager::relogin();
        ExperienceManager::relogin();
        CoinsManager::relogin();
    }
    static MergeCellContentPtr item(std::string_view groupId, std::int32_t level) {
        return std::make_shared<MergeCellContent>(MergeItemsCatalogue::current().getItem(groupId, level));
    }

    // Logs in, seeds the main board with tool:2 and paint:2 and opens the scene's board and task panel.
    void openBoard() {
        MergeTable board(7, 9);
        board.getCell({2, 3})->content = item("tool", 2);
        board.getCell({4, 3})->content = item("paint", 2);
        openBoard(board);
    }
    // Logs in as a player at `level` with `board` as the main board and opens the scene.
    void openBoard(const MergeTable& board, std::int32_t level = 1) {
        ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
        boards.startManagers();
        // The level goes into the player's record before the experience manager is initialised, so
        // that the manager starts from it. The second argument leaves the player with zero
        // experience inside that level.
        client.queue.api.currentPlayer()->mergeData->experienceInfo =
            newRecordPart(PlayerExperience(level, 0).toJSON());
        ExperienceManager::Instance().init();
        loop.run(TaskManager::Instance().init());
        // The seeded table replaces the main board before the scene is built, since buildScene()
        // takes its parameters from the main board.
        boards.mainController().setNewTable(board, PendingActionMode::SaveLater);
        registerBoardSceneScreens(loop.engine.scenes(), loop.engine.templates());
        registerSharedScreens(loop.engine.templates());
        // Screens and templates are registered above and not in buildScene(), so a test can
        // rebuild the scene without registering them twice.
        buildScene();
    }
    // A new board scene over the running managers.
    void buildScene() {
        const std::optional<MergeLevelScene::Params> params = MergeLevelScene::mainBoardParams();
        ASSERT_TRUE(params);
        // The layout is built by hand, not through the scene manager, so the steps of opening
        // follow here in order: parameters, table, game, input, and last the task panel.
        scene = &MergeLevelScene::buildLayout(*engine::GameObject::create("Board"));
        scene->init(*params);
        scene->initTable();
        scene->gameRunner()->startGame();
        scene->userInput->startTrackingTouch();
        // The panel gets its input and board view before its init, which also needs the context
        // and the runner that the scene has by now.
        scene->tasksView->userInput = scene->userInput;
        scene->tasksView->boardView = scene->mergeAnimation;
        scene->tasksView->init(*scene->context(), params->taskController, *scene->gameRunner());
        loop.step(2);
    }

    // The names of the task panel's widgets in table order.
    std::vector<std::string> panelOrder() const {
        // Children are read in sibling order, so the list shows what the player sees from the top.
        // The pocket is a child of the same table and appears as "PendingContent".
        std::vector<std::string> names;
        const engine::GameObject& table = scene->tasksView->table->gameObject();
        for (std::size_t index = 0; index < table.childCount(); ++index) names.push_back(table.child(index)->name());
        return names;
    }
    HeroSingleTaskWidget* row(const std::string& taskId) {
        // The id is matched against the active tasks and the widget is then asked of the panel, so
        // a finished task gives null even if its row is still shrinking away.
        for (const IBoardTaskPtr& task : TaskManager::Instance().mainTasks()->activeLevelTasks().value()) {
            if (task->taskId() == taskId) return scene->tasksView->getWidget(*task);
        }
        return nullptr;
    }
    // Taps the row's complete button and waits until the panel is free again.
    void complete(const std::string& taskId) {
        HeroSingleTaskWidget* widget = row(taskId);
        ASSERT_NE(widget, nullptr) << taskId;
        ASSERT_TRUE(widget->canComplete()) << taskId;
        widget->completeTaskButton->signalOnClick().invoke();
        // The panel stays locked while the finish runs, so its release marks the end of the
        // finish.
        ASSERT_TRUE(loop.stepUntil([&] { return !scene->tasksView->panelLocker().isBlocked(); }));
        // About one second at 60 frames a second, enough for a leaving row's half-second shrink to
        // end before the panel is read.
        loop.step(60);
    }
    std::int32_t savedCount(const std::string& id) {
        // Asks the saved main board, not the scene, so it still works after the scene is
        // destroyed. The request is for one unit, and the tests expect either 0 or 1.
        return static_cast<std::int32_t>(boards.mainController().findItems({MergeItemQuantity(id, 1)}).size());
    }
    std::string playerId() { return client.queue.api.currentPlayer()->fullId.value_or(""); }
    void deliver() {
        // The flush starts the request and the loop then runs until it has ended. An empty queue
        // afterwards shows that nothing was left unsent.
        client.queue.pending.flush();
        ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
        ASSERT_FALSE(client.queue.pending.holder()->hasPendingActions());
    }

    // Order matters in these members: the client needs the loop and the server's address, and the
    // board services need the client's queue. Destruction runs the other way, so each goes before
    // what it uses.
    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server{std::nullopt, 0, test::developmentServer};
    test::ClientHarness client{loop, server.baseUrl()};
    test::BoardServicesScope boards{client.queue};
    MergeLevelScene* scene = nullptr;
};

TEST_F(BoardTaskDeliveryTest, AReadyBoardTaskIsDeliveredForCoinsAndReachesTheServer) {
    openBoard();
    // Prizes are measured against the starting balance, so the test does not depend on how many
    // coins a new player has.
    const std::int32_t coinsBefore = CoinsManager::Instance().coinsQuantity();
    ASSERT_NE(row("task.main.0.0"), nullptr);
    EXPECT_EQ(row("task.main.0.0")->labelCoinsPrize->text(), "+50");

    complete("task.main.0.0");
    EXPECT_EQ(CoinsManager::Instance().coinsQuantity(), coinsBefore + 50);
    EXPECT_EQ(savedCount("tool:2"), 0) << "the board save is without the item";
    EXPECT_EQ(savedCount("paint:2"), 1);
    EXPECT_TRUE(scene->tasksView->isTableActive()) << "input is back after the flights";
    EXPECT_TRUE(scene->tasksView->allowReorder());
    EXPECT_EQ(row("task.main.0.0"), nullptr);
    ASSERT_NE(row("task.main.0.1"), nullptr);

    complete("task.main.0.1");
    // The first task paid 50 and this one pays 100, so the balance is 150 above the start.
    EXPECT_EQ(CoinsManager::Instance().coinsQuantity(), coinsBefore + 150);
    EXPECT_EQ(savedCount("paint:2"), 0);
    PendingContentView& pocket = *scene->mergeAnimation->pendingContent;
    // The second task's other prize is an item, which waits in the pocket until a tap moves it to
    // the board.
    ASSERT_TRUE(loop.stepUntil([&] { return pocket.isShown(); })) << "the prize waits in the pocket";
    pocket.onClick();
    loop.step(60);
    EXPECT_EQ(savedCount("xp-item:1"), 1) << "a tap places the prize";
    ASSERT_NE(row("task.main.0.2"), nullptr);

    deliver();
    const auto stored = server.storedPlayer(playerId());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coreData->coins, coinsBefore + 150);
    const auto kept = PlayerBoardTasks::readFromRecord(*stored->mergeData, "main");
    // The whole task record is compared, not just one field, so any drift between the client's and
    // the server's handling of the two finishes shows up.
    const auto local = PlayerBoardTasks::readFromRecord(*client.queue.localApi.currentPlayer(), "main");
    ASSERT_TRUE(kept && local);
    EXPECT_EQ(*kept, *local) << "the server's record equals the client's";
    EXPECT_FALSE(log.contains("unknown action"));
}

TEST_F(BoardTaskDeliveryTest, ARestartOfTheManagersAndTheSceneShowsTheNextTaskOfTheChain) {
    openBoard();
    complete("task.main.0.0");
    complete("task.main.0.1");
    // Progress is sent before the restart, so nothing is pending when the task manager is dropped.
    deliver();
    engine::destroy(&scene->gameObject());
    loop.step(2);
    // Only the task manager is restarted. The login, the board and the other managers go on, and
    // the new manager has to find its place in the chain from the player's data.
    TaskManager::relogin();
    loop.run(TaskManager::Instance().init());
    buildScene();
    // With 0.0 and 0.1 finished, the chain stands at 0.2.
    EXPECT_EQ(panelOrder(), (std::vector<std::string>{"PendingContent", "task.main.0.2"}));
    EXPECT_TRUE(scene->mergeAnimation->pendingContent->isShown()) << "the unplaced prize still waits";
}

TEST_F(BoardTaskDeliveryTest, ARenderOfTheSameListMakesNoSecondRowAndARowThatLeavesShrinksAwayInHalfASecond) {
    openBoard();
    TasksView& panel = *scene->tasksView;
    const std::vector<IBoardTaskPtr> tasks = TaskManager::Instance().mainTasks()->activeLevelTasks().value();
    ASSERT_FALSE(tasks.empty());
    const std::vector<std::string> order = panelOrder();
    // Rendering twice covers both a list equal to the one shown by init and a direct repeat.
    panel.renderTasks(tasks);
    panel.renderTasks(tasks);
    EXPECT_EQ(panelOrder(), order);
    EXPECT_EQ(panel.rowCount(), tasks.size());

    // The reference turns false once the widget is destroyed, which a plain pointer could not
    // tell, and the last check relies on it.
    const engine::Ref<HeroSingleTaskWidget> leaving(row(tasks.front()->taskId()));
    ASSERT_TRUE(leaving);
    // Dropping the first task makes its row leave. The row count falls at once, while the widget
    // itself lives on until its shrink ends.
    panel.renderTasks(std::vector<IBoardTaskPtr>(tasks.begin() + 1, tasks.end()));
    EXPECT_EQ(panel.rowCount(), tasks.size() - 1);
    // 15 frames are a quarter of a second, so the scale must lie strictly between 0 and 1. The 20
    // frames below bring the total to 35, past the 30 of half a second.
    loop.step(15);
    ASSERT_TRUE(leaving) << "still shrinking after a quarter of a second";
    const float scale = leaving->node->transform().localScale().x;
    EXPECT_GT(scale, 0.0f);
    EXPECT_LT(scale, 1.0f);
    loop.step(20);
    EXPECT_FALSE(leaving) << "gone after half a second";
}

TEST_F(BoardTaskDeliveryTest, ThePocketIsHiddenUntilAPrizeWaitsAndAgainOnceTheLastIsPlaced) {
    openBoard();
    PendingContentView& pocket = *scene->mergeAnimation->pendingContent;
    EXPECT_FALSE(pocket.isShown()) << "nothing waits on a new board";
    // Two finishes are needed, as it is the second task of the chain that brings the item prize.
    complete("task.main.0.0");
    complete("task.main.0.1");
    ASSERT_TRUE(loop.stepUntil([&] { return pocket.isShown(); }));
    pocket.onClick();
    loop.step(60);
    EXPECT_EQ(savedCount("xp-item:1"), 1);
    EXPECT_FALSE(pocket.isShown()) << "the last waiting item entered the board";
}

TEST_F(BoardTaskDeliveryTest, RowsAreSortedByReadinessOnlyOnceAFinishHasRunAndThePocketStaysOnTop) {
    MergeTable board(7, 9);
    board.getCell({2, 3})->content = item("pastry", 3);
    board.getCell({4, 3})->content = item("pastry", 4);
    openBoard(board, 2);
    // The second row is the ready one, as complete() asserts below, yet it has not moved to the
    // front.
    EXPECT_EQ(panelOrder(),
              (std::vector<std::string>{"PendingContent", "task.main.0.0", "task.main.7.0", "task.main.15.0"}))
        << "the ready task keeps its place before any finish";
    complete("task.main.7.0");
    // The finished row's successor 7.1 takes the lead over 0.0, which stood first before, so
    // sorting is now in force.
    EXPECT_EQ(panelOrder(),
              (std::vector<std::string>{"PendingContent", "task.main.7.1", "task.main.0.0", "task.main.15.0"}))
        << "after the first finish the ready task leads, below the pocket";
    EXPECT_TRUE(scene->mergeAnimation->pendingContent->isShown());
}

TEST_F(BoardTaskDeliveryTest, ARefusedTapTakesNothingAndKeepsScrolling) {
    openBoard();
    HeroSingleTaskWidget* widget = row("task.main.0.0");
    ASSERT_NE(widget, nullptr);
    // Turning touch tracking off stands for another finish in progress, and finishTask() must then
    // refuse before it takes the item or locks the panel.
    scene->userInput->stopTrackingTouch();
    EXPECT_FALSE(widget->finishTask()) << "another finish holds the input";
    EXPECT_TRUE(scene->tasksView->isScrollEnabled());
    EXPECT_FALSE(scene->tasksView->panelLocker().isBlocked());
    EXPECT_EQ(savedCount("tool:2"), 1);
    // Gives back the hold taken above.
    scene->userInput->startTrackingTouch();
}

TEST_F(BoardTaskDeliveryTest, CoinsAreCreditedInTheFinishsFrameAndSurviveTheSceneClosingMidFlight) {
    openBoard();
    const std::int32_t coinsBefore = CoinsManager::Instance().coinsQuantity();
    HeroSingleTaskWidget* widget = row("task.main.0.0");
    ASSERT_NE(widget, nullptr);
    // finishTask() is called directly because complete() would wait for the flights to end. No
    // frame passes before the next three checks, so they see the state inside the finish's own
    // frame.
    ASSERT_TRUE(widget->finishTask());
    EXPECT_EQ(CoinsManager::Instance().coinsQuantity(), coinsBefore + 50) << "before any flight";
    EXPECT_FALSE(scene->tasksView->isTableActive()) << "input is off while the items fly";
    EXPECT_FALSE(widget->finishTask()) << "a second tap during the finish";

    // The scene goes while the items are in flight, and its pointer must not be used from here on.
    // The 120 frames give late callbacks time to run, and the balance must still be up by 50,
    // neither lost nor paid twice.
    engine::destroy(&scene->gameObject());
    loop.step(120);
    EXPECT_EQ(CoinsManager::Instance().coinsQuantity(), coinsBefore + 50);
    EXPECT_EQ(savedCount("tool:2"), 0);
    deliver();
    EXPECT_EQ(server.storedPlayer(playerId())->coreData->coins, coinsBefore + 50);
}

}  // namespace
}  // namespace bw
