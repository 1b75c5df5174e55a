/*
 * Runs prize flights between a viewer and a counter and checks what the counter shows on the way.
 * A flight freezes the counter, sets it to the amount before the change, then credits portions as
 * pieces land, and ends with the counter released at its real balance. The tests set balance to
 * the value after the prize or spending, because the viewer works back from it. The item icon
 * flights at the end use no counter and report through their finish callback alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "shell/fly/consumable_auto_update.h"
#include "shell/fly/consumable_prize_destination.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/tween/u_tween_manager.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

// A counter whose balance the test sets by hand and which records each number it is told to
// display, in order.
class TestCounter : public ConsumableAutoUpdate {
public:
    std::optional<std::string> flyingPrizeTemplate() const override { return pieceTemplate; }
    std::int32_t getCurrentCount() const override { return balance; }
    void updateDisplay(std::int32_t newCount) override { shown.push_back(newCount); }

    // Resetting this makes the counter offer no piece to fly.
    std::optional<std::string> pieceTemplate = "Piece";
    std::int32_t balance = 0;
    std::vector<std::int32_t> shown;
};

class FlyTest : public test::EngineFixture {
protected:
    // Builds a scene with two children, the fly panel and the top panel that holds the counter;
    // the icon test relies on that number.
    FlyTest() {
        engine().templates().registerTemplate(
            "Piece", [](engine::TemplateInstance& made) { made.root->addComponent<ConsumablePrizeFlyingPiece>(); });
        engine::GameObject& scene = *engine::GameObject::create("Scene");
        engine::GameObject& panelObject = *engine::GameObject::create("Fly", &scene);
        viewer = scene.addComponent<SceneFlyAnimationViewer>(*scene.addComponent<UTweenManager>(),
                                                             *panelObject.addComponent<ui::Panel>());
        engine::GameObject& topPanel = *engine::GameObject::create("TopPanel", &scene);
        engine::GameObject& counterObject = *engine::GameObject::create("Coins", &topPanel);
        counterObject.transform().setLocalPosition({400.0f, 800.0f, 0.0f});
        counter = counterObject.addComponent<TestCounter>();
        counter->balance = 120;
        destination._destination = engine::Ref<engine::GameObject>(&counterObject);
        destination._autoUpdate = engine::Ref<ConsumableAutoUpdate>(counter);
        // Lets the counter display its starting 120 in a frame, then forgets it, so shown begins
        // empty for the test while displayedCount() is 120.
        step();
        counter->shown.clear();
    }

    SceneFlyAnimationViewer* viewer = nullptr;
    TestCounter* counter = nullptr;
    ConsumablePrizeDestination destination;
};

TEST_F(FlyTest, NothingFliesForAnAmountOfZero) {
    bool finished = false;
    SceneAnimationViewerParams args;
    args.onAnimationFinished = [&finished] { finished = true; };
    auto flight = viewer->startAnimation(0, destination, args);
    // The flight is complete on return, with no frame stepped, and the counter is neither frozen
    // nor redrawn.
    EXPECT_TRUE(flight.isCompleted());
    EXPECT_TRUE(finished);
    EXPECT_TRUE(counter->shown.empty());
    EXPECT_EQ(counter->animationModeRequests(), 0);
}

TEST_F(FlyTest, AForwardFlightCountsUpFromTheBalanceBeforeThePrizeInFivePortions) {
    counter->balance = 140;  // the prize of 20 is already in the balance
    std::vector<std::int32_t> portions;
    SceneAnimationViewerParams args;
    args.originPosition = {0.0f, -600.0f, 0.0f};
    args.onOnePortionAdded = [&portions](std::int32_t portion) { portions.push_back(portion); };
    auto flight = viewer->startAnimation(20, destination, args);
    // The counter first catches up with the balance of 140, then steps back by the prize: 140 - 20
    // = 120. The five portions of 4 bring it to 140 again.
    EXPECT_EQ(counter->shown, (std::vector<std::int32_t>{140, 120}));
    step(3);
    EXPECT_FALSE(flight.isCompleted());
    stepUntilCompleted(flight);
    EXPECT_EQ(portions, (std::vector<std::int32_t>{4, 4, 4, 4, 4}));
    EXPECT_EQ(counter->displayedCount(), 140);
    // No request may stay open, or the counter would remain frozen after the flight.
    EXPECT_EQ(counter->animationModeRequests(), 0);
}

struct PortionCase {
    std::int32_t amount;
    std::vector<std::int32_t> portions;
};

class FlyPortionsTest : public FlyTest, public ::testing::WithParamInterface<PortionCase> {};

// Portions are the amount divided by five, rounded down, and the last piece takes what is left: 23
// gives 4 four times, which is 16, and then 7. An amount below five flies as that many pieces of
// 1, as 3 does.
TEST_P(FlyPortionsTest, TheLastPieceCarriesTheRest) {
    std::vector<std::int32_t> portions;
    SceneAnimationViewerParams args;
    args.onOnePortionAdded = [&portions](std::int32_t portion) { portions.push_back(portion); };
    stepUntilCompleted(viewer->startAnimation(GetParam().amount, destination, args));
    EXPECT_EQ(portions, GetParam().portions);
}

INSTANTIATE_TEST_SUITE_P(Amounts, FlyPortionsTest,
                         ::testing::Values(PortionCase{3, {1, 1, 1}}, PortionCase{7, {1, 1, 1, 1, 3}},
                                           PortionCase{23, {4, 4, 4, 4, 7}}));

TEST_F(FlyTest, AReverseFlightCountsDownFromTheBalanceBeforeTheSpending) {
    counter->balance = 100;  // 20 already spent
    auto flight = viewer->startReverseAnimation(20, destination, SceneAnimationViewerParams{});
    // Spending has already lowered the balance, so the flight starts at 100 + 20 = 120 and counts
    // down.
    EXPECT_EQ(counter->shown.back(), 120);
    stepUntilCompleted(flight);
    EXPECT_EQ(counter->displayedCount(), 100);
}

// The missing template is logged as an exception, yet the flight still completes and hands out all
// portions, 10 as five times 2, so no part of the prize goes uncredited.
TEST_F(FlyTest, WithoutAPieceTemplateEveryPortionIsCreditedAtOnce) {
    counter->pieceTemplate.reset();
    std::vector<std::int32_t> portions;
    SceneAnimationViewerParams args;
    args.onOnePortionAdded = [&portions](std::int32_t portion) { portions.push_back(portion); };
    stepUntilCompleted(viewer->startAnimation(10, destination, args));
    EXPECT_EQ(portions, (std::vector<std::int32_t>{2, 2, 2, 2, 2}));
    EXPECT_TRUE(logContains("[Caught]", engine::LogLevel::Exception));
}

// Freezes are counted. With two open, subtractCount changes nothing; with one, it works on the
// displayed number and may go below zero, 120 - 130 = -10. Closing the last one refreshes the
// counter to the real balance of 500.
TEST_F(FlyTest, AFrozenCounterIgnoresRefreshesAndSubtractsOnlyUnderOneFreeze) {
    counter->enableAnimationMode();
    counter->balance = 500;
    counter->refresh();
    EXPECT_EQ(counter->displayedCount(), 120);
    counter->enableAnimationMode();
    counter->subtractCount(10);
    EXPECT_EQ(counter->displayedCount(), 120);
    counter->disableAnimationMode();
    counter->subtractCount(130);
    EXPECT_EQ(counter->shown.back(), -10);
    counter->disableAnimationMode();
    EXPECT_EQ(counter->displayedCount(), 500);
}

TEST_F(FlyTest, ItemIconsFlyOneAfterAnotherAndTheLastOneEndsTheFlight) {
    int finished = 0;
    ItemsFlyViewerParams params;
    params.parent = engine::Ref<engine::GameObject>(&viewer->gameObject());
    params.originPosition = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    params.destinationPosition = {0, 900, 0};
    params.endScale = 0.1f;
    params.onAnimationFinished = [&finished] { ++finished; };
    // One of the four names is empty and there are only three origins; the flight still has to end
    // exactly once.
    viewer->startItemsAnimation({"items/split", "", "items/split", "items/split"}, params);
    stepSeconds(0.5);
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(stepUntil([&finished] { return finished > 0; }));
    // Steps on past the finish so that a second callback, or an icon that stays behind, would show
    // up below.
    step(30);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(viewer->gameObject().childCount(), 2u) << "icons remove themselves";
}

// Both early exits still call onAnimationFinished, so a caller waiting for it is not left hanging.
// Names that are all empty end the flight; a null parent ends it too and is logged as an
// exception.
TEST_F(FlyTest, ItemFlightsWithoutSpritesOrParentEndAtOnce) {
    int finished = 0;
    ItemsFlyViewerParams params;
    params.onAnimationFinished = [&finished] { ++finished; };
    viewer->startItemsAnimation({"", ""}, params);
    EXPECT_EQ(finished, 1);
    params.parent = engine::Ref<engine::GameObject>();
    viewer->startItemsAnimation({"items/split"}, params);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(logContains("startItemsAnimation parent is null", engine::LogLevel::Exception));
}

}  // namespace
}  // namespace bw
