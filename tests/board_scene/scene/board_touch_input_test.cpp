/*
 * Checks how the board's touch input blocks scene routes and how it recognises a drop on the
 * inventory button. Two scenes stand side by side with free routes, so that a hold placed on the
 * wrong scene shows. Blocking is checked at once, while a release is checked after some time has
 * passed.
 */
#include <gtest/gtest.h>

#include "board_scene/scene/merge_level_scene.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class TownStandIn : public GameScene {};

// The board scene's layout beside another scene, both with their routes free.
class BoardTouchInputTest : public test::EngineFixture {
protected:
    BoardTouchInputTest()
        : board_(MergeLevelScene::buildLayout(*engine::GameObject::create("Board"))),
          town_(*engine::GameObject::create("Town")->addComponent<TownStandIn>()) {
        // Both scenes have their routes freed here, and the wait lets that take effect before a
        // test reads the lockers.
        board_.unblockInGameRoutes();
        town_.unblockInGameRoutes();
        stepSeconds(0.3);
    }

    bool boardBlocked() const { return board_.routeLocker()->isBlocked(); }
    bool townBlocked() const { return town_.routeLocker()->isBlocked(); }

    MergeLevelScene& board_;
    TownStandIn& town_;
};

TEST_F(BoardTouchInputTest, TrackingOffHoldsOnlyTheBoardScenesRoutesAndDestroyReleasesThem) {
    BoardTouchInput& input = *board_.userInput;
    input.startTrackingTouch();
    EXPECT_FALSE(boardBlocked());
    input.stopTrackingTouch();
    // The second stop must not add a second hold, or the single start below would leave the routes
    // blocked.
    input.stopTrackingTouch();
    EXPECT_TRUE(input.isBlockingRoutes());
    EXPECT_TRUE(boardBlocked());
    EXPECT_FALSE(townBlocked()) << "the active scene may be another one";
    input.startTrackingTouch();
    stepSeconds(0.3);
    EXPECT_FALSE(boardBlocked()) << "one hold, taken back once";

    // Destroying the input while it holds the routes must release them, as no later start will
    // come.
    input.stopTrackingTouch();
    input.destroy();
    stepSeconds(0.3);
    EXPECT_FALSE(input.isBlockingRoutes());
    EXPECT_FALSE(boardBlocked());
    EXPECT_FALSE(townBlocked()) << "closing the board into the town leaves the town's routes free";
    EXPECT_EQ(input.userInput().inputHandler(), nullptr);
}

TEST_F(BoardTouchInputTest, ADropOverTheInventoryButtonIsASpecialDrop) {
    BoardTouchInput& input = *board_.userInput;
    const ui::Widget& zone = *input.inventoryDropZone;
    const engine::Vector3 centre = zone.transform().position();
    EXPECT_EQ(input.getSpecialDropPoint(centre), SpecialDropPoint::Inventory);
    // A full width from the centre is well outside: for a zone 100 wide the edge is at 50 and this
    // point at 100.
    const engine::Vector3 beside{centre.x + static_cast<float>(zone.width()), centre.y, 0.0f};
    EXPECT_EQ(input.getSpecialDropPoint(beside), SpecialDropPoint::None);
}

}  // namespace
}  // namespace bw
