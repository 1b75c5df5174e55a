/*
 * Drives a scrolling list of coloured rows with simulated touches and checks where the list ends
 * up. A touch on a row's collider goes through its DragScrollView to the ScrollView, which moves
 * its transform and shifts the panel's clip offset by the opposite amount, so the content slides
 * while the visible window stays put. A SpringPanel brings the list back once it has been released
 * beyond its bounds. The tests step the engine frame by frame, because the spring advances with
 * the frames; the last test advances a spring by hand with chosen time steps instead.
 */
#include "platform/ui/scroll_view.h"
#include "color_block.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_scroll_view.h"
#include "platform/ui/panel.h"
#include "platform/ui/panel_corners.h"
#include "platform/ui/spring_panel.h"
#include "support/ui/ui_fixture.h"

#include <cmath>

namespace bw::test {

using namespace ui;

namespace {

// Neighbouring rows differ in colour, even ones red and odd ones green, so a pixel tells which of
// two adjacent rows was drawn there.
const render::Color kRowColors[] = {render::Color::fromBytes(220, 70, 70), render::Color::fromBytes(70, 190, 90)};

// A vertical list in a 600 x 800 view centred on the screen: ten rows 560 x 150, 180 apart, the first one's top
// at the view's top. The content spans y -1370..400.
class ScrollViewTest : public UiTest {
protected:
    static constexpr int kRows = 10;

    ScrollViewTest() {
        engine::GameObject& object = child("list");
        view = object.addComponent<ScrollView>();
        view->panel().setClipRegion({0, 0}, {600, 800});
        view->panel().setDepth(1);
        for (int i = 0; i < kRows; ++i) {
            // Row i is centred at 325 - 180 * i: row 0 reaches up to 325 + 75 = 400, and row 9 at
            // -1295 reaches down to -1370.
            engine::GameObject& row = child("row " + std::to_string(i), {0, 325.0f - 180.0f * i}, &object);
            colorBlock(row, 560, 150, kRowColors[i % 2]);
            row.addComponent<BoxCollider>();
            row.addComponent<DragScrollView>();
        }
    }

    float listY() const { return view->transform().localPosition().y; }
    float clipOffsetY() const { return view->panel().clipOffset().y; }
    // Null until a spring has been started on the list, so tests that expect one must have gone
    // past the bounds first.
    SpringPanel* spring() const { return view->getComponent<SpringPanel>(); }
    // Drags a touch from `from` by the steps given, one frame each.
    void dragBy(render::Vec2 from, std::initializer_list<render::Vec2> steps, int id = kMouseTouchId) {
        press(from, id);
        render::Vec2 at = from;
        for (const render::Vec2 stepBy : steps) {
            at = at + stepBy;
            moveTo(at, id);
        }
    }

    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, ContentBoundsAreThoseOfTheWidgetsInThePanelsSpace) {
    EXPECT_EQ(view->bounds(), (render::RectF{-280, -1370, 560, 1770}));
    EXPECT_TRUE(view->canMoveVertically());
    EXPECT_FALSE(view->canMoveHorizontally());
    EXPECT_TRUE(view->shouldMove());
    // Moving the list does not move the content within the panel's own space.
    view->moveRelative({0, 300, 0});
    EXPECT_EQ(view->bounds(), (render::RectF{-280, -1370, 560, 1770}));
    // The clip rectangle, unlike the content, does shift in the panel's space: its bottom goes
    // from -400 to -700 to make up for the list's move by 300.
    EXPECT_EQ(view->panel().localClipRect(), (render::RectF{-300, -700, 600, 800}));
}

TEST_F(ScrollViewTest, ContentThatFitsAlongTheAxesItMayMoveOnDoesNotMove) {
    // Sideways the content is 560 wide in a view of 600, so there is nothing to scroll to.
    view->setMovement(ScrollMovement::Horizontal);
    EXPECT_FALSE(view->shouldMove());
    dragBy({0, 325}, {{-100, 0}});
    EXPECT_EQ(view->transform().localPosition(), engine::Vector3::zero());

    view->setMovement(ScrollMovement::Vertical);
    // Rows 0 to 2 remain and span y -110..400. These 510 units fit into the 800 of the view, which
    // shows that inactive rows do not count as content.
    for (int i = 3; i < kRows; ++i) view->gameObject().child(i)->setActive(false);
    EXPECT_FALSE(view->shouldMove());
}

TEST_F(ScrollViewTest, DraggingARowScrollsTheListWhileTheClippedAreaStays) {
    // World corners are compared because the panel's transform does move; only together with the
    // clip offset does the visible area stay in place.
    const std::array<engine::Vector3, 4> cornersBefore = panelWorldCorners(view->panel());
    dragBy({0, 325}, {{0, 100}, {40, 200}});
    EXPECT_FLOAT_EQ(listY(), 300);
    EXPECT_FLOAT_EQ(clipOffsetY(), -300);
    EXPECT_EQ(view->transform().localPosition().x, 0) << "a vertical view ignores sideways drags";
    const std::array<engine::Vector3, 4> cornersAfter = panelWorldCorners(view->panel());
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(cornersAfter[i].x, cornersBefore[i].x, 1e-3);
        EXPECT_NEAR(cornersAfter[i].y, cornersBefore[i].y, 1e-3);
    }
    release({40, 625});
    step(30);
    EXPECT_FLOAT_EQ(listY(), 300) << "within its bounds the list stays where it was dragged";
}

TEST_F(ScrollViewTest, PastItsBoundsTheListFollowsAtHalfSpeedAndSpringsBackOnRelease) {
    // The first step starts at the bound and counts in full, the second starts beyond it and
    // counts half: -100 - 50 = -150.
    dragBy({0, 325}, {{0, -100}, {0, -100}});
    EXPECT_FLOAT_EQ(listY(), -150);
    int finished = 0;
    release({0, 125});
    ASSERT_NE(spring(), nullptr);
    // The release has already started the spring, but it needs further frames to finish, so a
    // listener added here still hears the end.
    spring()->onFinished().add([&finished] { ++finished; });
    EXPECT_TRUE(spring()->isMoving());
    step();
    EXPECT_GT(listY(), -150);
    EXPECT_LT(listY(), 0);
    ASSERT_TRUE(stepUntil([this] { return !spring()->isMoving(); }, 120));
    EXPECT_FLOAT_EQ(listY(), 0);
    EXPECT_NEAR(clipOffsetY(), 0, 1e-3);
    EXPECT_EQ(finished, 1);
}

TEST_F(ScrollViewTest, ThePastTheEndSpringStopsAtTheLastRow) {
    // The furthest valid position is 970, so this overshoots by 530.
    view->moveRelative({0, 1500, 0});
    EXPECT_TRUE(view->restrictWithinBounds(false));
    ASSERT_TRUE(stepUntil([this] { return !spring()->isMoving(); }, 120));
    // The content's bottom (-1370) meets the view's bottom (-400).
    EXPECT_FLOAT_EQ(listY(), 970);
}

TEST_F(ScrollViewTest, RestrictingAtOnceMovesOnlyOnTheChosenAxes) {
    view->setMovement(ScrollMovement::Unrestricted);
    view->moveRelative({50, -200, 0});
    // The first argument asks for an immediate move instead of a spring, the other two choose the
    // horizontal and the vertical axis. At x 50 the content ends at 330, beyond the view's 300,
    // yet it stays there because that axis is left out.
    EXPECT_TRUE(view->restrictWithinBounds(true, false, true));
    EXPECT_EQ(view->transform().localPosition(), (engine::Vector3{50, 0, 0}));
    // False means nothing needed correcting: the vertical axis is already back within its bounds.
    EXPECT_FALSE(view->restrictWithinBounds(true, false, true));
    EXPECT_EQ(spring(), nullptr);
}

TEST_F(ScrollViewTest, ResetPutsTheContentsTopLeftOnTheViewsTopLeft) {
    view->moveRelative({0, 640, 0});
    view->resetPosition();
    EXPECT_FLOAT_EQ(listY(), 0);
    EXPECT_NEAR(clipOffsetY(), 0, 1e-3);
}

TEST_F(ScrollViewTest, APressStopsTheSpringAndEndsItsMotion) {
    view->moveRelative({0, -300, 0});
    view->restrictWithinBounds(false);
    int finished = 0;
    spring()->onFinished().add([&finished] { ++finished; });
    step(3);
    const float stoppedAt = listY();
    press({0, 0});
    // An interrupted spring reports its end just as one that arrives does, so listeners are not
    // left waiting.
    EXPECT_EQ(finished, 1);
    step(5);
    EXPECT_FLOAT_EQ(listY(), stoppedAt);
}

TEST_F(ScrollViewTest, OnlyTheTouchThatPressedDrags) {
    press({0, 325}, 0);
    // Touch 0 holds row 0 and touch 1 holds row 1. Both rows belong to the same list, which
    // follows the touch that pressed first and does not add up the two.
    press({0, 145}, 1);
    moveTo({0, 245}, 1);
    EXPECT_FLOAT_EQ(listY(), 0);
    moveTo({0, 425}, 0);
    EXPECT_FLOAT_EQ(listY(), 100);
}

TEST_F(ScrollViewTest, ARowButtonClicksOnATapButNotAfterADrag) {
    engine::GameObject& row = *view->gameObject().child(1);
    Button* button = row.addComponent<Button>();
    int clicks = 0;
    button->onClick().add([&clicks] { ++clicks; });
    press({0, 145});
    release({0, 145});
    EXPECT_EQ(clicks, 1);
    // Row 1 moves along with the finger, from 145 to 265, so the release still lies on the pressed
    // row. The distance travelled is what prevents the click.
    dragBy({0, 145}, {{0, 120}});
    release({0, 265});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(listY(), 120);
}

TEST_F(ScrollViewTest, RowsAreClippedToTheViewAndTouchesOutsideItMissThem) {
    dragBy({0, 325}, {{0, 300}});
    release({0, 625});
    const render::Image frame = drawnFrame();
    ASSERT_TRUE(renderer().saveScreenshot(shotPath("ui_scroll_view.png")));
    // Row 1 now spans y 370..520, row 2 190..340: the view's top edge (400) cuts row 1.
    EXPECT_TRUE(nearColor(pixelAt(frame, {0, 390}), render::Rgba8::from(kRowColors[1])));
    EXPECT_TRUE(nearColor(pixelAt(frame, {0, 410}), kBackground));
    EXPECT_TRUE(nearColor(pixelAt(frame, {0, 300}), render::Rgba8::from(kRowColors[0])));
    // Row 6 now spans y -530..-380, so the view's bottom edge at -400 is what hides it at this
    // point.
    EXPECT_TRUE(nearColor(pixelAt(frame, {0, -410}), kBackground));
    EXPECT_TRUE(nearColor(pixelAt(frame, {-290, 0}), kBackground));

    // A touch on the hidden part of row 1 does not reach it.
    press({0, 450});
    moveTo({0, 550});
    EXPECT_FLOAT_EQ(listY(), 300);
}

TEST_F(ScrollViewTest, ADragScrollViewWithoutAViewSetUsesTheNearestAbove) {
    DragScrollView* drag = view->gameObject().child(0)->getComponent<DragScrollView>();
    // No view was assigned to the row, so the one on its parent is found; an assigned view takes
    // precedence over it.
    EXPECT_EQ(drag->scrollView(), view);
    engine::GameObject& other = child("other list");
    ScrollView* otherView = other.addComponent<ScrollView>();
    drag->setScrollView(otherView);
    EXPECT_EQ(drag->scrollView(), otherView);
}

TEST(SpringPanelTest, CoversTheSameShareOfTheWayEachStepAndLandsOnTheTarget) {
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::create("panel");
    object->addComponent<Panel>();
    SpringPanel& spring = SpringPanel::begin(*object, {100, 0, 0}, 10);
    spring.advance(0.1f);
    // Strength 10 over 0.1 seconds covers 1 - e^-1, about 63.2 of the 100 units; the next equal
    // step covers the same share of the 36.8 left.
    const float share = 1.0f - std::exp(-1.0f);
    EXPECT_NEAR(object->transform().localPosition().x, 100 * share, 1e-3);
    EXPECT_NEAR(object->getComponent<Panel>()->clipOffset().x, -100 * share, 1e-3);
    int finished = 0;
    spring.onFinished().add([&finished] { ++finished; });
    // The cap of 200 steps keeps a spring that does not settle from hanging the test.
    for (int i = 0; i < 200 && spring.isMoving(); ++i) spring.advance(0.1f);
    // The exact comparison holds only because the spring sets the target itself at the end;
    // covering a share of the rest would merely approach it.
    EXPECT_EQ(object->transform().localPosition(), (engine::Vector3{100, 0, 0}));
    EXPECT_NEAR(object->getComponent<Panel>()->clipOffset().x, -100, 1e-3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(spring.enabled());
}

}  // namespace
}  // namespace bw::test
