/*
 * Follows the accumulated user statistics from their JSON form, through the save action that
 * carries them, to the player record on a local server. The first two tests work in memory: one
 * pins the written text and the defaults, the other rebuilds the action from its parcel and
 * applies it to a player. The server test logs in, queues two saves, sends them and compares the
 * server's record and the client's with the last state.
 */
#include <gtest/gtest.h>

#include "game/board/analytics/accumulated_user_info.h"
#include "game/board/analytics/user_info_save_action.h"
#include "game/game_pending_actions.h"
#include "record/pending/pending_action_parcel.h"
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

namespace bw {
namespace {

TEST(AccumulatedUserInfoTest, EveryFieldIsWrittenInOrderAndMissingOnesReadEmpty) {
    AccumulatedUserInfo info;
    info.mergedItems = 4;
    info.lastLevelUp = 1700000000123;
    // This field is written under the key "totalSumForDecorInCoins", so the 50 set here is the one
    // searched for below.
    info.totalSumFoAnimalModificationsInCoins = 50;
    info.todayMonetizationStatus.rvSpeedUps = 2;
    const std::string json = info.toJSON().ToString();
    // With position 0, rfind can match at the very start alone, which pins mergedItems as the
    // first key.
    EXPECT_EQ(json.rfind(R"({"mergedItems":4,"producedItems":0,)", 0), 0u) << json;
    EXPECT_NE(json.find(R"("lastLevelUp":1700000000123,)"), std::string::npos);
    EXPECT_NE(json.find(R"("totalSumForDecorInCoins":50,"totalSumForDecorInCrystals":0,"todayMonetizationStatus":{)"),
              std::string::npos);
    EXPECT_EQ(JSONObject::read<AccumulatedUserInfo>(info.toJSON()).toJSON().ToString(), json);

    const AccumulatedUserInfo sparse =
        JSONObject::read<AccumulatedUserInfo>(JSONObject::createFromString(R"({"itemsSold":3})"));
    EXPECT_EQ(sparse.itemsSold, 3);
    EXPECT_EQ(sparse.mergedItems, 0);
    EXPECT_EQ(sparse.todayMonetizationStatus.lastUpdate, 0) << "no status: an empty one, its update unknown";
    EXPECT_EQ(sparse.todayMonetizationStatus.toJSON().ToString(), MergeMonetizationStatus().toJSON().ToString());
}

TEST(UserInfoSaveActionTest, ItTravelsWholeReplacesAnOlderSaveAndReplaysACopy) {
    AccumulatedUserInfo info;
    info.coinsSpent = 120;
    const auto action = std::make_shared<UserInfoSaveAction>(info);
    const PendingActionPtr rebuilt = gamePendingActionRegistry(nullptr).create(PendingActionParcel::create(action));
    const auto* same = dynamic_cast<const UserInfoSaveAction*>(rebuilt.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->userInfo.toJSON().ToString(), info.toJSON().ToString());
    EXPECT_TRUE(action->allowReplacement());
    EXPECT_TRUE(action->shouldReplace(UserInfoSaveAction(AccumulatedUserInfo())));

    Player player;
    action->updatePlayer(player);
    // Changing the action after it was applied must not reach the record, which therefore still
    // reads 120 and not 999.
    action->userInfo.coinsSpent = 999;
    EXPECT_EQ(player.coreData->userInfo->json().getInt("coinsSpent"), 120) << "the record holds a copy";
}

// The client's queue logged in to a local game server on loopback.
class UserInfoServerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a login.
    void SetUp() override { ASSERT_EQ(client.logIn(), ApiAuthenticateResult::Success); }

    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server;
    // Built from the loop and the server's address, so it has to be declared after both; it is
    // also destroyed before them.
    test::ClientHarness client{loop, server.baseUrl()};
};

TEST_F(UserInfoServerTest, TwoSavesBeforeASendLeaveOneActionAndTheServerKeepsTheLatest) {
    AccumulatedUserInfo info;
    info.mergedItems = 1;
    client.queue.pending.addAction(std::make_shared<UserInfoSaveAction>(info), PendingActionMode::SaveLater);
    // The same info object is changed and wrapped again, so the second save holds everything the
    // first did and can take its place.
    info.mergedItems = 2;
    info.todayMonetizationStatus.rvUnlockedBubbles = 1;
    client.queue.pending.addAction(std::make_shared<UserInfoSaveAction>(info), PendingActionMode::SaveLater);
    EXPECT_EQ(client.queue.pending.holder()->getPendingCount(), 1);

    client.queue.pending.flush();
    // The request makes progress while the loop is stepped, so the checks on the queue and on both
    // records have to wait until it is over.
    ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
    ASSERT_FALSE(client.queue.pending.holder()->hasPendingActions());
    const auto stored = server.storedPlayer(*client.queue.api.currentPlayer()->fullId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coreData->userInfo->json().ToString(), info.toJSON().ToString());
    EXPECT_EQ(client.queue.api.currentPlayer()->coreData->userInfo->json().ToString(), info.toJSON().ToString());
}

}  // namespace
}  // namespace bw
