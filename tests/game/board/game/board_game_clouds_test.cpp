/*
 * Follows the clouds from their first drawing, through being marked as ready, to their removal.
 * The journal shows what was done to the view and how often, while the set of rendered clouds
 * shows what is left, and the tests compare the two.
 */
#include <gtest/gtest.h>

#include "support/board/board_game_fixture.h"

namespace bw {
namespace {

class BoardGameCloudsTest : public test::BoardGameFixture {};

TEST_F(BoardGameCloudsTest, EveryLockedCloudIsDrawnOnceAndAnOpenOneNever) {
    // The open lock has to be in the record before the game starts, because the clouds are drawn
    // during the start.
    record().mergeData->experienceLocks.emplace_back(
        JSONObject(std::string_view(R"({"groupId":"table","unlockedLocks":["cloud20"]})")));
    startWith({});
    EXPECT_EQ(harness.linesWith("cloud.render").size(), 6u);
    EXPECT_FALSE(harness.journalHas("cloud.render cloud20"));
    EXPECT_EQ(harness.game().cloudsLogic().renderedClouds().size(), 6u);
    setPlayerLevel(1);
    EXPECT_EQ(harness.linesWith("cloud.render").size(), 6u) << "a republished record draws nothing again";
}

TEST_F(BoardGameCloudsTest, ReachingALevelMarksTheCloudAndATapUnlocksExactlyIt) {
    startWith({});
    EXPECT_TRUE(harness.linesWith("cloud.canUnlock").empty());
    setPlayerLevel(4);
    EXPECT_TRUE(harness.journalHas("cloud.canUnlock cloud2"));
    EXPECT_TRUE(harness.journalHas("cloud.canUnlock cloud4"));

    harness.view.tapCloud("cloud7");
    EXPECT_TRUE(harness.linesWith("cloud.destroy").empty()) << "a cloud above the player's level stays";
    harness.view.tapCloud("cloud2");
    EXPECT_EQ(harness.linesWith("cloud.destroy"), (std::vector<std::string>{"cloud.destroy cloud2"}));
    // Seven clouds were drawn at the start, as no lock was open yet, so removing cloud2 leaves
    // six.
    EXPECT_EQ(harness.game().cloudsLogic().renderedClouds().size(), 6u);
    EXPECT_FALSE(mainController().ignoredPoints().contains({5, 0}));
    EXPECT_NE(harness.mechanics().getCell({5, 0}), nullptr) << "its cells are in play at once";
}

TEST_F(BoardGameCloudsTest, LocksOfAnotherBoardAreIgnored) {
    startWith({});
    // The list names the clouds that stay: cloud4 is missing from it and is destroyed, while a
    // name this board never drew adds nothing.
    harness.game().cloudsLogic().refreshClouds({"cloud2", "elsewhere"});
    EXPECT_EQ(harness.game().cloudsLogic().renderedClouds(), (std::set<std::string>{"cloud2"}));
    EXPECT_TRUE(harness.journalHas("cloud.destroy cloud4"));
    // The refresh above has already removed cloud16, so of these three names just cloud2 can be
    // marked.
    harness.game().cloudsLogic().refreshReadyToBeUnlockedClouds({"elsewhere", "cloud2", "cloud16"});
    EXPECT_EQ(harness.linesWith("cloud.canUnlock"), (std::vector<std::string>{"cloud.canUnlock cloud2"}))
        << "a cloud no longer drawn has nothing to mark";
}

}  // namespace
}  // namespace bw
