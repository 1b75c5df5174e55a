/*
 * Tests the widget that puts a chosen item into a board's pending content. Group and level are
 * chosen in separate draws, because the level list is filled from the group. The static lookup
 * behind it is also tested directly, with groups and levels that do not exist.
 */
#include "tools/devmenu/craft_item_game_test.h"

#include <gtest/gtest.h>

#include "support/board/tables_fixture.h"
#include "support/debug_gui/recording_gui.h"

namespace bw {
namespace {

class CraftItemGameTestTest : public test::TablesFixture {
protected:
    CraftItemGameTestTest() { startManagers(); }

    CraftItemGameTest widget;
    test::RecordingParent host{widget};
};

TEST_F(CraftItemGameTestTest, TheChosenItemGoesToTheFrontOfTheMainBoardsPendingContent) {
    // An item already waiting makes the insertion order visible: the new one must come before
    // "tool:0".
    mainController().addItemsToTable({{"tool:0", 1}}, false);
    const std::vector<std::string> first = host.draw();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].rfind("dropdown Group [===|", 0), 0u) << first[0];
    EXPECT_NE(first[0].find("|paint|"), std::string::npos) << "groups in text order";
    EXPECT_EQ(first[1], "dropdown Item Level [===] 0") << "no levels before a group is chosen";
    EXPECT_EQ(first[2], "dropdown Table [===|main] 0");
    EXPECT_EQ(first[3], "button Add To Table");

    host.recording.choose["Group"] = "paint";
    host.draw();
    host.recording.choose["Item Level"] = "2";
    const std::vector<std::string> second = host.draw();
    EXPECT_EQ(second[1].rfind("dropdown Item Level [===|0|1|2|", 0), 0u) << second[1];
    host.recording.press = {"Add To Table"};
    host.draw();
    // Group "paint" and level "2" make the id "paint:2". The Table dropdown was left at "===", and
    // the item still goes to the main board.
    EXPECT_EQ(test::itemIds(*mainController().pendingContent().value()),
              (std::vector<std::string>{"paint:2", "tool:0"}));
}

TEST_F(CraftItemGameTestTest, NothingIsAddedWithoutAGroupAndLevelOrForALevelPastTheChain) {
    host.recording.press = {"Add To Table"};
    host.draw();
    EXPECT_TRUE(mainController().pendingContent().value()->empty());
    // A level past the end of the chain gives an empty result, as an unknown group does.
    EXPECT_FALSE(CraftItemGameTest::getItem("paint", 999));
    EXPECT_FALSE(CraftItemGameTest::getItem("no such group", 0));
    ASSERT_TRUE(CraftItemGameTest::getItem("paint", 0));
    EXPECT_EQ(CraftItemGameTest::getItem("paint", 0)->size(), 1u);
}

}  // namespace
}  // namespace bw
