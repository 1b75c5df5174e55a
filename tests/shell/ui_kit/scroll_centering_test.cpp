/*
 * Checks how a scroll view is centred on a target, smoothly or at once, and how colliders are set
 * up to drag it. Smooth centring goes through a SpringPanel that moves the panel over several
 * frames; the asynchronous form first clamps the target to the content and rounds the destination,
 * and its task completes when the motion ends. Instant centring resets the view, moves it in one
 * go and restricts it to the content, then restricts it again a little later. The tests share a
 * list of evenly spaced items whose edges give the expected numbers. Scrolling towards the right
 * moves the panel left, so panel positions are the negated targets.
 */
#include "platform/engine/game_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/drag_scroll_view.h"
#include "platform/ui/panel.h"
#include "platform/ui/panel_corners.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/spring_panel.h"
#include "platform/ui/widget.h"
#include "shell/ui_kit/scroll_view_extensions.h"
#include "shell/ui_kit/ui_kit_extensions.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace bw {
namespace engine {
// GoogleTest finds this by argument-dependent lookup when it prints a value, so it has to stand in
// the namespace of Vector3.
void PrintTo(const Vector3& value, std::ostream* out) {
    *out << "(" << value.x << ", " << value.y << ", " << value.z << ")";
}
}  // namespace engine
namespace {

constexpr float kStrength = 8.0f;

// A horizontal list in a 600 x 400 view centred at the origin: items 100 x 100, 120 apart, the first one's left
// edge on the view's left edge (x -300). With ten items the content spans x -300..880.
class ScrollCenteringTest : public test::EngineFixture {
protected:
    // The items are children of the view's own object, in order, so child(i) is item i. A vertical
    // list gets the same sideways layout, and its test moves the items itself.
    ui::ScrollView& makeList(int items, ui::ScrollMovement movement = ui::ScrollMovement::Horizontal) {
        engine::GameObject* object = engine::GameObject::create("list");
        ui::ScrollView* view = object->addComponent<ui::ScrollView>();
        view->setMovement(movement);
        view->panel().setClipRegion({0, 0}, {600, 400});
        for (int i = 0; i < items; ++i) {
            engine::GameObject* item = engine::GameObject::create("item " + std::to_string(i), object);
            // This is the item's centre: item 0 spans -300 to -200, and item 9 sits at 830 with
            // its right edge at 880.
            item->transform().setLocalPosition({-250.0f + 120.0f * i, 0, 0});
            item->addComponent<ui::Widget>()->setSize(100, 100);
        }
        return *view;
    }
    static float panelX(const ui::ScrollView& view) { return view.transform().localPosition().x; }
    static float viewRightEdge(const ui::ScrollView& view) { return ui::panelWorldCorners(view.panel())[2].x; }
};

TEST_F(ScrollCenteringTest, TheDistanceRunsFromThePanelsCentreAlongTheAxesTheViewMoves) {
    ui::ScrollView& view = makeList(10);
    // The y of 70 is dropped because the view moves sideways only; the z of 3 is dropped even for
    // an unrestricted view.
    EXPECT_EQ(UiKitExtensions::distanceToTarget(view, {250, 70, 3}), (engine::Vector3{250, 0, 0}));
    // Scrolled, the panel's centre stays where it is on screen: the distance to a world point is the same.
    view.moveRelative({-100, 0, 0});
    EXPECT_EQ(UiKitExtensions::distanceToTarget(view, {250, 70, 3}), (engine::Vector3{250, 0, 0}));
    view.setMovement(ui::ScrollMovement::Unrestricted);
    EXPECT_EQ(UiKitExtensions::distanceToTarget(view, {250, 70, 3}), (engine::Vector3{250, 70, 0}));
}

TEST_F(ScrollCenteringTest, ATargetBeyondTheEndIsClampedSoThatThePanelsEdgeMeetsTheContents) {
    ui::ScrollView& view = makeList(10);
    // With half the view being 300 wide, the centre can go no further right than 880 - 300 = 580
    // and no further left than -300 + 300 = 0. The y and z values pass through unchanged.
    EXPECT_EQ(UiKitExtensions::clampTargetByScrollBounds(view, {5000, 40, 7}), (engine::Vector3{580, 40, 7}));
    EXPECT_EQ(UiKitExtensions::clampTargetByScrollBounds(view, {-5000, 40, 7}), (engine::Vector3{0, 40, 7}));
    EXPECT_EQ(UiKitExtensions::clampTargetByScrollBounds(view, {250, 40, 7}), (engine::Vector3{250, 40, 7}));

    async::Task<> centring = UiKitExtensions::smoothCenterOnAsync(view, {5000, 0, 0}, kStrength);
    EXPECT_FALSE(centring.isCompleted());
    stepUntilCompleted(centring);
    EXPECT_FLOAT_EQ(panelX(view), -580);
    // The view's right edge (x 300, where it stays) meets the content's, moved left by 580.
    EXPECT_NEAR(viewRightEdge(view), 880 - 580, 1e-3);
}

TEST_F(ScrollCenteringTest, AViewWhoseContentFitsCompletesAtOnceWithoutMoving) {
    // Three items span -300 to 40, which is 340 of the 600 available, so there is nothing to
    // scroll and no spring is added.
    ui::ScrollView& view = makeList(3);
    async::Task<> centring = UiKitExtensions::smoothCenterOnAsync(view, {250, 0, 0}, kStrength);
    EXPECT_TRUE(centring.isCompleted());
    EXPECT_EQ(view.getComponent<ui::SpringPanel>(), nullptr);
    EXPECT_EQ(panelX(view), 0);
}

TEST_F(ScrollCenteringTest, TheSmoothDestinationIsRoundedHalfToEven) {
    ui::ScrollView& view = makeList(10);
    async::Task<> centring = UiKitExtensions::smoothCenterOnAsync(view, {2.5f, 0, 0}, kStrength);
    // The destination -2.5 lies halfway between two integers and goes to the even one, -2;
    // rounding away from zero would give -3.
    EXPECT_EQ(view.getComponent<ui::SpringPanel>()->target(), (engine::Vector3{-2, 0, 0}));
    stepUntilCompleted(centring);
    centring = UiKitExtensions::smoothCenterOnAsync(view, {1.5f, 0, 0}, kStrength);
    // From -2, a point 1.5 right of the centre: -3.5 rounds to -4.
    EXPECT_EQ(view.getComponent<ui::SpringPanel>()->target(), (engine::Vector3{-4, 0, 0}));
}

TEST_F(ScrollCenteringTest, PlainSmoothCentringIsNeitherClampedNorRounded) {
    ui::ScrollView& view = makeList(10);
    UiKitExtensions::smoothCenterOn(view, {5000.5f, 0, 0}, kStrength);
    // The asynchronous form would stop at -580 here. This one can carry the panel far beyond its
    // content, so the caller has to pass a sensible target.
    EXPECT_EQ(view.getComponent<ui::SpringPanel>()->target(), (engine::Vector3{-5000.5f, 0, 0}));
    EXPECT_EQ(view.getComponent<ui::SpringPanel>()->strength(), kStrength);
}

TEST_F(ScrollCenteringTest, TheCentringEndsWhenItsMotionIsInterrupted) {
    ui::ScrollView& view = makeList(10);
    async::Task<> centring = UiKitExtensions::smoothCenterOnAsync(view, {500, 0, 0}, kStrength);
    step(2);
    // Pressing the view stops the spring, and the task completes within that call, with no further
    // step. Whoever awaits it therefore cannot take completion to mean that the target was
    // reached.
    view.press(true, ui::PointerEvent{});
    EXPECT_TRUE(centring.isCompleted());
    EXPECT_GT(panelX(view), -500);
}

TEST_F(ScrollCenteringTest, AVerticalViewIgnoresTheTargetsSidewaysOffsetInBothCentrings) {
    ui::ScrollView& view = makeList(10, ui::ScrollMovement::Vertical);
    // Turns the row into a column going down, 120 apart, which puts item 5 at y -600.
    for (int i = 0; i < 10; ++i) view.gameObject().child(i)->transform().setLocalPosition({0, -120.0f * i, 0});
    engine::GameObject& target = *view.gameObject().child(5);
    // The 200 to the side would show up as a panel x of -200 if the sideways offset were used.
    target.transform().setLocalPosition({200, -600, 0});

    ScrollViewExtenstions::centerOn(view, target);
    EXPECT_EQ(view.transform().localPosition(), (engine::Vector3{0, 600, 0}));

    view.resetPosition();
    // The target's position is read after the reset, since the items move with the panel. Read
    // before it, the position would be that of an item already centred.
    async::Task<> centring = UiKitExtensions::smoothCenterOnAsync(view, target.transform().position(), kStrength);
    stepUntilCompleted(centring);
    EXPECT_EQ(view.transform().localPosition(), (engine::Vector3{0, 600, 0}));
}

TEST_F(ScrollCenteringTest, InstantCentringStartsFromTheResetPositionAndIsRestricted) {
    ui::ScrollView& view = makeList(10);
    view.moveRelative({-300, 0, 0});
    // The earlier shift by -300 must not count, as the view is reset first. Item 3 is then at -250
    // + 3 * 120 = 110.
    ScrollViewExtenstions::centerOn(view, *view.gameObject().child(3));
    // Item 3 sits at x 110: the content moves left by 110 from where a reset puts it.
    EXPECT_FLOAT_EQ(panelX(view), -110);
    // The clip region moves the opposite way to the panel, which keeps the visible window in place
    // on screen.
    EXPECT_NEAR(view.panel().clipOffset().x, 110, 1e-3);

    ScrollViewExtenstions::centerOn(view, *view.gameObject().child(9));
    // Item 9 at x 830 would need -830, which is beyond the content's end.
    EXPECT_FLOAT_EQ(panelX(view), -580) << "restricted at once to the content's end";
}

TEST_F(ScrollCenteringTest, InstantCentringRestrictsOnceMoreInTheNextFrame) {
    ui::ScrollView& view = makeList(10);
    ScrollViewExtenstions::centerOn(view, *view.gameObject().child(9));
    // Content that grows during the frame of the centring (a list filled later) is restricted again.
    view.gameObject().child(9)->setActive(false);
    // Nothing has changed yet, as the second restriction waits for a step. Without item 9 the
    // content ends at 760, and 760 - 300 gives the 460 expected afterwards.
    EXPECT_FLOAT_EQ(panelX(view), -580);
    step(2);
    EXPECT_FLOAT_EQ(panelX(view), -460);
}

TEST_F(ScrollCenteringTest, InstantCentringOfAViewThatShouldNotMoveOnlyResets) {
    ui::ScrollView& view = makeList(3);
    view.moveRelative({40, 0, 0});
    ScrollViewExtenstions::centerOn(view, *view.gameObject().child(2));
    // Even the shift of 40 made beforehand is undone, and item 2 is not centred.
    EXPECT_EQ(panelX(view), 0);
}

TEST_F(ScrollCenteringTest, CollidersBelowTheViewGetToDragIt) {
    ui::ScrollView& view = makeList(4);
    ui::ScrollView& other = makeList(1);
    engine::GameObject& list = view.gameObject();
    for (int i = 0; i < 4; ++i) list.child(i)->addComponent<ui::BoxCollider>();
    ui::DragScrollView* existing = list.child(0)->addComponent<ui::DragScrollView>();
    // Bound to another view at first, so that the test can tell whether an existing component is
    // pointed at the new view or left as it was.
    existing->setScrollView(&other);
    list.child(3)->setActive(false);

    UiKitExtensions::addDragScrollViewColliders(view);
    // The component already there is reused; a second one on the same object would leave two views
    // to be dragged by one collider.
    EXPECT_EQ(list.child(0)->getComponents<ui::DragScrollView>().size(), 1u);
    EXPECT_EQ(list.child(0)->getComponent<ui::DragScrollView>(), existing);
    EXPECT_EQ(existing->scrollView(), &view);
    ASSERT_NE(list.child(1)->getComponent<ui::DragScrollView>(), nullptr);
    EXPECT_EQ(list.child(1)->getComponent<ui::DragScrollView>()->scrollView(), &view);
    EXPECT_EQ(list.child(3)->getComponent<ui::DragScrollView>(), nullptr) << "inactive ones are left out";

    // This form takes the root to search separately from the view, so the list need not lie below
    // other. The flag brings in inactive objects, and components bound by the first call are bound
    // anew.
    UiKitExtensions::addDragScrollViewColliders(other, list, true);
    ASSERT_NE(list.child(3)->getComponent<ui::DragScrollView>(), nullptr);
    EXPECT_EQ(list.child(3)->getComponent<ui::DragScrollView>()->scrollView(), &other);
    EXPECT_EQ(existing->scrollView(), &other);
}

}  // namespace
}  // namespace bw
