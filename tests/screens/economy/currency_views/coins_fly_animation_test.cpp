/*
 * Flies coins to the coins counter of the prizes scene and checks what the counter shows on the
 * way and after the end. The fixture opens the scene with a balance of 1000 and wires the
 * animation to it; params() builds a flight whose callbacks write the added parts, the shown
 * values and the end into the fixture. The balance itself stays at 1000 throughout, so that is the
 * number the counter must return to when a flight ends or its host goes.
 */
#include "screens/economy/currency_views/coins_fly_animation.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "game/economy/wallet/coins_manager.h"
#include "platform/engine/game_object.h"
#include "support/economy/screens_fixture.h"

namespace bw {
namespace {

// A coins flight inside the prizes scene, from its middle to the coins counter of its top panel.
class CoinsFlyAnimationTest : public test::ScreensFixture {
protected:
    CoinsFlyAnimationTest() {
        setBalances(1000, 0);
        scene = &openPrizesScene();
        engine::GameObject& host = *engine::GameObject::create("CoinsFlight", &scene->gameObject());
        animation = host.addComponent<CoinsFlyAnimation>();
        animation->animationZone = &scene->gameObject();
        animation->coinsFlyFrom = engine::GameObject::create("From", &scene->gameObject());
        animation->coinsFlyTo = scene->topPanel->coinsTarget._destination.get();
        animation->coinsClip = "panel_icons/coins";
        animation->coinsQuantity = &counter();
    }

    CoinsQuantityAutoupdate& counter() { return scene->topPanel->coinsCounter(); }
    CoinsFlyAnimation::Params params(std::int32_t amount) {
        CoinsFlyAnimation::Params flight;
        flight.scoreToAddDuringAnimation = amount;
        flight.maxPos = {300.0f, 300.0f};
        // Reads the counter inside the callback, so shownAfterPart proves that a part is already
        // in the shown number when its callback runs.
        flight.onCoinsAdded = [this](std::int32_t part) {
            parts.push_back(part);
            shownAfterPart.push_back(counter().displayedCount());
        };
        flight.onAnimationEnd = [this] { ++ends; };
        return flight;
    }

    test::PrizesScene* scene = nullptr;
    CoinsFlyAnimation* animation = nullptr;
    std::vector<std::int32_t> parts;
    std::vector<std::int32_t> shownAfterPart;
    int ends = 0;
};

TEST_F(CoinsFlyAnimationTest, EachPartIsATenthOfTheRestAndTheLastPartTheRest) {
    struct Case {
        std::int32_t amount;
        std::vector<std::int32_t> parts;
    };
    // Tenths are rounded down: 100 gives 10, the remaining 90 gives 9, then 81 gives 8, and after
    // nine parts the tenth takes the 41 left over. With 5 a tenth is 0 nine times and the last
    // part carries the whole 5.
    const std::vector<Case> cases = {{100, {10, 9, 8, 7, 6, 6, 5, 4, 4, 41}}, {5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5}}};
    for (const Case& flight : cases) {
        SCOPED_TRACE(flight.amount);
        parts.clear();
        ends = 0;
        animation->startFly(params(flight.amount));
        // The amount leaves the shown number at the start, 1000 - 100 = 900, so that the parts add
        // up to the record again.
        EXPECT_EQ(counter().displayedCount(), 1000 - flight.amount);
        EXPECT_EQ(counter().animationModeRequests(), 1);
        stepSeconds(3.0);
        EXPECT_EQ(parts, flight.parts);
        EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), flight.amount);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(counter().animationModeRequests(), 0);
        EXPECT_EQ(counter().displayedCount(), 1000);
        EXPECT_EQ(scene->topPanel->raiseRequests, 0);
    }
}

TEST_F(CoinsFlyAnimationTest, WithoutSubtractionTheCounterCountsOnFromTheShownValueAndEndsOnTheRecordASecondLater) {
    CoinsFlyAnimation::Params flight = params(100);
    flight.shouldSubstractCount = false;
    animation->startFly(std::move(flight));
    EXPECT_EQ(counter().displayedCount(), 1000);
    // Stops on the frame of the tenth part, so the 0.9 s and 0.2 s below count from there and
    // enclose the end.
    ASSERT_TRUE(loop.stepUntil([&] { return parts.size() == 10; }));
    EXPECT_EQ(shownAfterPart.front(), 1010);
    EXPECT_EQ(counter().displayedCount(), 1100);
    stepSeconds(0.9);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(counter().displayedCount(), 1100);
    stepSeconds(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(counter().displayedCount(), 1000);
    EXPECT_EQ(counter().coinsLabel->text(), "1 000");
}

TEST_F(CoinsFlyAnimationTest, AFlightWhoseHostGoesLeavesTheCounterAndThePanelFree) {
    animation->startFly(params(100));
    stepSeconds(0.3);
    ASSERT_EQ(counter().animationModeRequests(), 1);
    ASSERT_EQ(scene->topPanel->raiseRequests, 1);
    // Cuts the flight off at 0.3 s. The pointer `animation` must not be used from here on; the
    // checks go through the panel and the fixture's own counters.
    engine::destroy(&animation->gameObject());
    loop.step(2);
    EXPECT_EQ(counter().animationModeRequests(), 0);
    EXPECT_EQ(scene->topPanel->raiseRequests, 0);
    EXPECT_EQ(counter().displayedCount(), 1000);
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace bw
