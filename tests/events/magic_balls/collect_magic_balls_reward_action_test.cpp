/*
 * Checks the action that records a collected magic balls reward. It is written to JSON params and
 * rebuilt from them by the registry, and its replay leaves a note in the player's ongoing events
 * that readMagicBallsCollectedReward() reads back.
 */
#include "events/magic_balls/collect_magic_balls_reward_action.h"

#include <gtest/gtest.h>

#include "record/actions/pending_action_registry.h"
#include "record/player/player.h"
#include "support/log_capture.h"

namespace bw {
namespace {

TEST(CollectMagicBallsRewardActionTest, TravelsThroughTheRegistryWithItsEventAndPlace) {
    const CollectMagicBallsRewardAction action(9, 7);
    EXPECT_EQ(action.getActionParams().ToString(), R"({"eventId":9,"place":7})");
    PendingActionRegistry registry;
    // Must come before create(), which picks the class by the parcel's action type and version.
    registerMagicBallsEventActions(registry);
    PendingActionParcel parcel;
    parcel.actionType = "gameEvents.magicBalls.collect-reward";
    parcel.apiVersion = "1.0";
    parcel.data = action.getActionParams();
    const auto rebuilt = std::dynamic_pointer_cast<CollectMagicBallsRewardAction>(registry.create(parcel));
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->reward.eventId, 9);
    EXPECT_EQ(rebuilt->reward.place, 7);
}

TEST(CollectMagicBallsRewardActionTest, ItsReplayNotesTheGiftAndKeepsTheOtherOngoingEvents) {
    Player player;
    player.ongoingEvents =
        std::make_shared<RawJsonRecord>(JSONObject::createFromString(R"({"dailyBonus": {"spins": 2}})"));
    // With no note yet the result is empty, which differs from a note that cannot be read.
    EXPECT_FALSE(readMagicBallsCollectedReward(player));
    CollectMagicBallsRewardAction(3, 12).updatePlayer(player);
    // The note is added beside the existing entries, so dailyBonus must survive the update.
    EXPECT_EQ(player.ongoingEvents->json().getObject("dailyBonus")->ToString(), R"({"spins":2})");
    const auto collected = readMagicBallsCollectedReward(player);
    ASSERT_TRUE(collected);
    EXPECT_EQ(collected->eventId, 3);
    EXPECT_EQ(collected->place, 12);
}

TEST(CollectMagicBallsRewardActionTest, AnUnreadableNoteCountsAsCollectedForEventZero) {
    test::LogCapture log;
    Player player;
    // The note is a string where an object is expected. The reader logs an error and still reports
    // a collected reward, with event id 0.
    player.ongoingEvents =
        std::make_shared<RawJsonRecord>(JSONObject::createFromString(R"({"magicBallsReward": "yes"})"));
    const auto collected = readMagicBallsCollectedReward(player);
    ASSERT_TRUE(collected);
    EXPECT_EQ(collected->eventId, 0);
    EXPECT_TRUE(log.contains("[MagicBallsEventManager]", engine::LogLevel::Error));
}

}  // namespace
}  // namespace bw
