/*
 * Checks the rule that shifts a tutorial arrow so its fingertip reaches a button. The cases share
 * one button box and one arrow height and vary the position and angle. An arrow that would stop
 * short is moved along its own direction until the tip is just inside the rim; one that already
 * touches, points away or would pass beside the box must come back unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "board_scene/tutorials/button_arrow_placement.h"
#include "screens/shared/tutorial_arrow_widget.h"

namespace bw {
namespace {

// The top panel's coins counter, centred on the origin.
constexpr SceneBox kCoins{-110.0f, -48.0f, 110.0f, 48.0f};

// The tip lies one reach away from the arrow's position, along its direction. The reach depends on
// the height, so the same height must be used for placing and checking.
Vector2 fingertip(Vector2 position, float degrees, float height) {
    const Vector2 direction = TutorialArrowWidget::arrowDirection(degrees);
    const float reach = TutorialArrowWidget::arrowReach(height);
    return Vector2{position.x + direction.x * reach, position.y + direction.y * reach};
}

// The margin of 0.01 absorbs float rounding, as a tip placed on the rim is computed again here.
bool inside(const SceneBox& box, Vector2 point) {
    return point.x >= box.left - 0.01f && point.x <= box.right + 0.01f && point.y >= box.bottom - 0.01f &&
           point.y <= box.top + 0.01f;
}

struct Case {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    Vector2 position;
    float degrees;
    float height;
    bool moved;
};

class ButtonArrowPlacementTest : public testing::TestWithParam<Case> {};

TEST_P(ButtonArrowPlacementTest, TheFingertipEndsOnTheButtonOnlyWhenItWouldStopShortOfIt) {
    const Case& c = GetParam();
    const Vector2 placed = arrowPositionReaching(kCoins, c.position, c.degrees, c.height);
    // Compared exactly: an arrow that needs no help must keep its very position.
    EXPECT_EQ(!(placed == c.position), c.moved);
    if (!c.moved) return;
    const Vector2 tip = fingertip(placed, c.degrees, c.height);
    EXPECT_TRUE(inside(kCoins, tip)) << tip.x << ", " << tip.y;
    EXPECT_NEAR(placed.x, c.position.x, 0.01f) << "an arrow pointing up moves only up";
    // The lower rim is at -48, so the tip has to end between -48 and -38.
    EXPECT_LT(tip.y, kCoins.bottom + 10.0f) << "the fingertip rests just inside the rim, not over the counter";
}

// From -230 the lower rim is 182 away and from -150 it is 102 away. At the same height the tip
// falls short in the first case and touches in the second. At x = 300 an arrow pointing up passes
// the right edge at 110.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonArrowPlacementTest,
                         testing::Values(
                             // The map-task lesson's arrow: 230 below the coins, pointing up, 250 tall; its fingertip
                             // would stop on the pending content below the counter.
                             Case{"ShortBelowPointingUp", {0.0f, -230.0f}, -90.0f, 250.0f, true},
                             Case{"AlreadyOnTheButton", {0.0f, -150.0f}, -90.0f, 250.0f, false},
                             Case{"PointingAway", {0.0f, -230.0f}, 90.0f, 250.0f, false},
                             Case{"BesideTheButtonPointingPastIt", {300.0f, -230.0f}, -90.0f, 250.0f, false}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace bw
