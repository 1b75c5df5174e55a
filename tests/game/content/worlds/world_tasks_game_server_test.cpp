/*
 * Finishes map tasks and buys decor through a client of a local game server, then compares the
 * player the server stored with the one the client worked out. A test acts on the controller,
 * which queues pending actions; deliver() sends them and waits, and stored() reads back the
 * server's copy. That order matters, because the queue can be inspected only before delivery and
 * the server's copy shows the change only after it.
 */
#include <gtest/gtest.h>

#include "game/board/tables/merge_tables_manager.h"
#include "game/board/tables/stored_board_json.h"
#include "game/content/worlds/approve_task_action.h"
#include "game/content/worlds/decor_actions.h"
#include "game/content/worlds/world_task_controller_fixture.h"
#include "game/economy/levels/player_experience.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/transaction_benefit_processor.h"
#include "game/story/decor/task_decor_benefit_processor.h"
#include "support/board/tables_fixture.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

namespace bw {
namespace {

using test::editorIds;

// The main world's controller of a client logged in to a local game server that applies cheats.
class WorldTasksGameServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
        services.startManagers();
        // Approving task 1 takes 50 coins, so 60 are enough for it. The grant is delivered here so
        // that a test starts with an empty queue and with the coins already in the server's copy.
        CoinsManager::Instance().cheatAddCoins(60);
        deliver();
        controller = makeController(context);
    }
    void TearDown() override {
        // Subscriptions are dropped while the controller still exists, so none of them can call
        // into a destroyed one.
        context.unsubscribeAll();
        controller.reset();
    }

    std::shared_ptr<WorldTaskController> makeController(ISubjectContext& subscriptions) {
        auto made = std::make_shared<WorldTaskController>("main", subscriptions,
                                                          MergeTablesManager::Instance().getMainTableController(),
                                                          test::fixtureStory(), std::vector<IExtraTaskControllerPtr>{});
        test::followPlayer(client.queue.api, subscriptions, *made);
        return made;
    }
    // A failed ASSERT returns only from this helper, and the calling test goes on to its next
    // line. The queue is checked as well because the end of a request alone does not show that its
    // actions were accepted.
    void deliver() {
        client.queue.pending.flush();
        ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
        ASSERT_FALSE(client.queue.pending.holder()->hasPendingActions());
    }
    // Throws instead of using ASSERT, which needs a function returning void; GoogleTest reports
    // the exception as a failure of the test.
    ApiPlayer stored() {
        const auto player = server.storedPlayer(client.queue.api.currentPlayer()->fullId.value_or(""));
        if (!player) throw std::runtime_error("no stored player");
        return *player;
    }
    std::vector<std::string> queuedIds() const {
        std::vector<std::string> ids;
        for (const PendingActionParcel& parcel : client.queue.pending.holder()->pending_actions)
            ids.push_back(parcel.actionType);
        return ids;
    }

    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server{std::nullopt, 0, [](gameserver::GameServerOptions& options) {
                                   test::developmentServer(options);
                                   options.gameData = "tests/fixtures/story";
                               }};
    test::ClientHarness client{loop, server.baseUrl()};
    test::BoardServicesScope services{client.queue};
    ManualSubjectContext context;
    std::shared_ptr<WorldTaskController> controller;
};

TEST_F(WorldTasksGameServerTest, AnApprovedTaskReachesTheServerAsTheClientHasIt) {
    const ApiPlayer before = stored();
    const std::int32_t experienceBefore = before.mergeData->experienceInfo->json().getInt("experience");
    ASSERT_TRUE(controller->finishTask(*controller->getTaskById(1), 11));
    const std::vector<std::string> ids = queuedIds();
    for (const char* id : {"economics.coins.use-coins", "merge.experience.save", ApproveTaskAction::kActionId}) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    }
    // Taken before delivery, so the equality below compares the server's replay with the client's
    // own calculation and not with anything the reply changed on the client.
    const std::string local = client.queue.api.currentPlayer()->toApiPlayer().toJSON().ToString();
    deliver();

    const ApiPlayer kept = stored();
    EXPECT_EQ(kept.toJSON().ToString(), local) << "the server replays every action as the client did";
    const PlayerAllWorlds worlds = PlayerAllWorlds::read(kept.worlds);
    ASSERT_NE(worlds.getWorld("main"), nullptr);
    ASSERT_NE(worlds.getWorld("main")->getTask(1), nullptr);
    EXPECT_EQ(worlds.getWorld("main")->getTask(1)->serverId, 11);
    EXPECT_EQ(kept.coreData->coins, before.coreData->coins - 50);
    EXPECT_EQ(kept.mergeData->experienceInfo->json().getInt("experience"), experienceBefore + 5);
    const RawJsonRecord* board = nullptr;
    for (const RawJsonRecord& stored : kept.mergeData->mergeTables) {
        if (StoredBoardJson::tableId(stored.json()) == "main") board = &stored;
    }
    ASSERT_NE(board, nullptr);
    const JSONArray pending = StoredBoardJson::pendingContent(board->json());
    ASSERT_EQ(pending.Count(), 1);
    EXPECT_NE(pending.ToString().find("tool:2"), std::string::npos);
    EXPECT_FALSE(log.contains("unknown action"));

    // Noted before the second log-in, so that a controller rebuilt from the server's player is
    // measured against what the first one showed.
    const std::vector<std::int32_t> active = editorIds(controller->activeMapTasks().value());
    const std::int32_t day = controller->getCurrentDayId();
    ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success);
    ManualSubjectContext afterLogIn;
    const auto rebuilt = makeController(afterLogIn);
    EXPECT_EQ(editorIds(rebuilt->activeMapTasks().value()), active);
    EXPECT_EQ(rebuilt->getCurrentDayId(), day);
    EXPECT_TRUE(rebuilt->isMapTaskDone(1));
    afterLogIn.unsubscribeAll();
}

TEST_F(WorldTasksGameServerTest, EditsAndDecorPurchasesReplayOnTheServer) {
    TaskDecorBenefitProcessor::install();
    ASSERT_TRUE(controller->finishTask(*controller->getTaskById(1), 11));
    ASSERT_TRUE(controller->finishTask(*controller->getTaskById(3), 10));
    ASSERT_TRUE(controller->buyDecor(3, 12));
    ASSERT_TRUE(controller->editDecor(3, 12));
    const std::string local = client.queue.api.currentPlayer()->toApiPlayer().toJSON().ToString();
    deliver();
    EXPECT_EQ(stored().toJSON().ToString(), local);
    const PlayerAllWorlds worlds = PlayerAllWorlds::read(stored().worlds);
    // The comparison is ordered: approval with 10 and the purchase of 12 must give exactly 0, 12,
    // 10, with the purchase ahead of the 10.
    EXPECT_EQ(worlds.getWorld("main")->getTask(3)->boughtDecors, (std::vector<std::int32_t>{0, 12, 10}));
    EXPECT_EQ(controller->getCurrentServerId(3), 12);
    // Both hooks outlive the fixture, so they are cleared for the tests that run after this one.
    DecorActions::installBuyNewDecor(nullptr);
    TransactionBenefitProcessor::Instance().installProcessor(BenefitProcessorSlot::TaskDecors, nullptr);
}

TEST_F(WorldTasksGameServerTest, TooFewCoinsAtApprovalQueueNothing) {
    // Removing 20 leaves 40 of the granted 60, under the price of 50 as long as the new player
    // brings fewer than 10 coins. Delivery clears the removal itself from the queue, so whatever
    // is pending later would come from the refused approval.
    CoinsManager::Instance().subtractCoins("", 20, RefererCategory::MapTask, std::nullopt);
    deliver();
    EXPECT_FALSE(controller->finishTask(*controller->getTaskById(1), 11));
    EXPECT_FALSE(client.queue.pending.holder()->hasPendingActions());
    const PlayerAllWorlds worlds = PlayerAllWorlds::read(stored().worlds);
    // A refused approval must not even create the main world's record on the server.
    EXPECT_EQ(worlds.getWorld("main"), nullptr);
}

}  // namespace
}  // namespace bw
