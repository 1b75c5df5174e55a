/*
 * Checks where anchored widgets end up by tying their edges to a target and comparing position and
 * size exactly. The fixture supplies one 400 x 300 frame as the usual target and builds 50 x 50
 * widgets, either below that frame or below the UI root. Anchors are then resolved in one of two
 * ways: a direct updateAnchors() call, or step(), which lets the update mode decide. Expected
 * positions are in the parent's space, so the same frame centre reads as (0, 0) for its children
 * and as (100, 50) for children of the root. The last test checks drawn pixels as well.
 */
#include "platform/ui/widget_anchors.h"
#include "color_block.h"
#include "platform/ui/widget.h"
#include "support/ui/ui_fixture.h"

#include <optional>

namespace bw::test {

using namespace ui;

namespace {

// Equality is exact on the floats, which works because the expected positions are whole numbers
// that floats hold without rounding.
struct Placed {
    float x, y;
    int width, height;
    friend bool operator==(const Placed&, const Placed&) = default;
};

// GoogleTest finds this operator and prints both placements when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Placed& placed) {
    return out << "(" << placed.x << ", " << placed.y << ") " << placed.width << " x " << placed.height;
}

// The position is that of the pivot, not of the centre, and is relative to the parent. The same
// rectangle therefore gives other numbers under another pivot or parent.
Placed placedOf(const Widget& widget) {
    const engine::Vector3 position = widget.transform().localPosition();
    return {position.x, position.y, widget.width(), widget.height()};
}

class AnchorsTest : public UiTest {
protected:
    AnchorsTest() {
        // A 400 x 300 frame centred at (100, 50): its local edges are x -200..200, y -150..150.
        frame = &child("frame", {100, 50});
        // The block gives the frame its Widget, which supplies the edges to anchor to and is
        // resized by a later test.
        colorBlock(*frame, 400, 300, render::Color::fromBytes(200, 200, 200));
    }

    // A 50 x 50 widget below `parent` (the frame when null) with anchors.
    WidgetAnchors& anchored(const std::string& name, engine::GameObject* parent = nullptr) {
        // Only a null parent falls back to the frame, so tests that want root coordinates pass
        // &root().
        engine::GameObject& object = child(name, {}, parent ? parent : frame);
        // The starting size matters: an axis with just one tied edge keeps these 50 units.
        object.addComponent<Widget>()->setSize(50, 50);
        return *object.addComponent<WidgetAnchors>();
    }
    // Needs a Widget on the same object, which anchored() adds before the anchors.
    static Widget& widgetOf(const WidgetAnchors& anchors) { return *anchors.getComponent<Widget>(); }

    engine::GameObject* frame = nullptr;
};

// relative, absolute; none: the edge is free.
using Edge = std::optional<std::pair<float, float>>;

// One row of the table. The expected position is the pivot's, in the frame's local space.
struct EdgeCase {
    const char* name;
    Edge left, bottom, right, top;
    Pivot pivot;
    Placed expected;
};

// An edge lies at the target's low edge plus relative times its size plus absolute. For "inset",
// left is -200 + 10 = -190 and right is 200 - 30 = 170, so the width is 360 and the centre x is
// -10. With one tied edge the size stays and the widget moves: "left edge only" puts the left at
// -190 and the centre at -190 + 25 = -165.
TEST_F(AnchorsTest, EdgesFollowRelativeAndAbsoluteOffsetsOfTheTarget) {
    const Edge free;
    const EdgeCase cases[] = {
        {.name = "fills",
         .left = {{0, 0}},
         .bottom = {{0, 0}},
         .right = {{1, 0}},
         .top = {{1, 0}},
         .pivot = Pivot::Center,
         .expected = {0, 0, 400, 300}},
        {.name = "inset",
         .left = {{0, 10}},
         .bottom = {{0, 20}},
         .right = {{1, -30}},
         .top = {{1, -40}},
         .pivot = Pivot::Center,
         .expected = {-10, -10, 360, 240}},
        {.name = "right half",
         .left = {{0.5f, 0}},
         .bottom = {{0, 0}},
         .right = {{1, 0}},
         .top = {{1, 0}},
         .pivot = Pivot::Center,
         .expected = {100, 0, 200, 300}},
        {.name = "top strip",
         .left = {{0, 0}},
         .bottom = {{1, -60}},
         .right = {{1, 0}},
         .top = {{1, 0}},
         .pivot = Pivot::Center,
         .expected = {0, 120, 400, 60}},
        {.name = "pivot bottom-left",
         .left = {{0, 0}},
         .bottom = {{0, 0}},
         .right = {{0.5f, 0}},
         .top = {{0.5f, 0}},
         .pivot = Pivot::BottomLeft,
         .expected = {-200, -150, 200, 150}},
        {.name = "left edge only",
         .left = {{0, 10}},
         .bottom = free,
         .right = free,
         .top = free,
         .pivot = Pivot::Center,
         .expected = {-165, 0, 50, 50}},
        {.name = "right edge only",
         .left = free,
         .bottom = free,
         .right = {{1, -10}},
         .top = free,
         .pivot = Pivot::Center,
         .expected = {165, 0, 50, 50}},
        {.name = "top edge only",
         .left = free,
         .bottom = free,
         .right = free,
         .top = {{1, 0}},
         .pivot = Pivot::Top,
         .expected = {0, 150, 50, 50}},
        {.name = "bottom edge only",
         .left = free,
         .bottom = {{0, 0}},
         .right = free,
         .top = free,
         .pivot = Pivot::Center,
         .expected = {0, -125, 50, 50}},
    };
    for (const EdgeCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets a new object, so no edge tied by an earlier case is left over.
        WidgetAnchors& anchors = anchored(test.name);
        // The pivot decides which point of the rectangle is reported: "pivot bottom-left" covers
        // the frame's lower left quarter and reports its corner (-200, -150).
        widgetOf(anchors).setPivot(test.pivot);
        // An empty edge leaves the anchor point untouched, and that is what makes it free.
        const auto tie = [this](AnchorPoint& point, const Edge& edge) {
            if (edge) point.set(frame, edge->first, edge->second);
        };
        tie(anchors.leftAnchor, test.left);
        tie(anchors.bottomAnchor, test.bottom);
        tie(anchors.rightAnchor, test.right);
        tie(anchors.topAnchor, test.top);
        anchors.updateAnchors();
        EXPECT_EQ(placedOf(widgetOf(anchors)), test.expected);
    }
}

// The offsets go left, bottom, right, top. The frame spans x -100..300 and y -100..200, so insets
// of 10 leave 380 x 280. After the move and the new width it spans x -400..200, which leaves 580
// around -100.
TEST_F(AnchorsTest, UpdatedEveryFrameTheWidgetFollowsItsTarget) {
    WidgetAnchors& anchors = anchored("follower", &root());
    anchors.setAnchor(frame, 10, 10, -10, -10);
    step();
    EXPECT_EQ(placedOf(widgetOf(anchors)), (Placed{100, 50, 380, 280}));
    frame->transform().setLocalPosition({-100, 0, 0});
    frame->getComponent<Widget>()->setWidth(600);
    step();
    EXPECT_EQ(placedOf(widgetOf(anchors)), (Placed{-100, 0, 580, 280}));
}

TEST_F(AnchorsTest, UpdatedOnceAtStartTheWidgetStaysWhereItWasPlaced) {
    WidgetAnchors& anchors = anchored("placed once", &root());
    anchors.setAnchor(frame);
    // Set before the first step, because that step does the one placement.
    anchors.setUpdateMode(AnchorUpdate::OnStart);
    step();
    EXPECT_EQ(placedOf(widgetOf(anchors)), (Placed{100, 50, 400, 300}));
    frame->transform().setLocalPosition({0, 0, 0});
    // Two more frames give the anchors a chance to follow the moved frame, which they must not
    // take.
    step(2);
    EXPECT_EQ(placedOf(widgetOf(anchors)), (Placed{100, 50, 400, 300}));
}

// A point has no size, so relative 0 and 1 meet at the same place and the offsets alone make the
// rectangle: x 250..350 and y -220..-180.
TEST_F(AnchorsTest, AnObjectWithoutAWidgetOrPanelIsAPoint) {
    engine::GameObject& marker = child("marker", {300, -200});
    WidgetAnchors& anchors = anchored("around the marker", &root());
    anchors.setAnchor(&marker, -50, -20, 50, 20);
    anchors.updateAnchors();
    EXPECT_EQ(placedOf(widgetOf(anchors)), (Placed{300, -200, 100, 40}));
}

TEST_F(AnchorsTest, APanelThatDoesNotClipStandsForTheWholeScreen) {
    WidgetAnchors& anchors = anchored("full screen", &root());
    anchors.setAnchor(&root());
    anchors.updateAnchors();
    EXPECT_EQ(placedOf(widgetOf(anchors)), (Placed{0, 0, 1080, 1920}));
}

TEST_F(AnchorsTest, ATargetAnchoredEveryFrameIsBroughtUpToDateFirst) {
    // The follower is made (and updated) first; its target only becomes right in its own update.
    WidgetAnchors& follower = anchored("follower", &root());
    WidgetAnchors& middle = anchored("middle", &root());
    follower.setAnchor(&middle.gameObject(), 5, 5, -5, -5);
    middle.setAnchor(frame);
    // One step has to settle both. Worked out from the middle widget's starting 50 x 50 at (0, 0),
    // the follower would come out as 40 x 40 at (0, 0).
    step();
    EXPECT_EQ(placedOf(widgetOf(middle)), (Placed{100, 50, 400, 300}));
    EXPECT_EQ(placedOf(widgetOf(follower)), (Placed{100, 50, 390, 290}));
}

TEST_F(AnchorsTest, UnanchoredTheWidgetKeepsItsPlace) {
    WidgetAnchors& anchors = anchored("loose", &root());
    anchors.setAnchor(frame);
    // Places the widget once, so there is an anchored position to keep after unanchor().
    step();
    anchors.unanchor();
    EXPECT_FALSE(anchors.isAnchored());
    frame->transform().setLocalPosition({0, 0, 0});
    step();
    EXPECT_EQ(placedOf(widgetOf(anchors)), (Placed{100, 50, 400, 300}));
}

TEST_F(AnchorsTest, ADestroyedTargetFreesTheEdge) {
    WidgetAnchors& anchors = anchored("orphan", &root());
    engine::GameObject& marker = child("marker", {200, 0});
    // Only the left edge is tied: it lands on 200 and the 50 wide widget is centred at 225. The
    // same numbers must remain once the marker is gone.
    anchors.leftAnchor.set(&marker, 0, 0);
    anchors.updateAnchors();
    engine::destroy(&marker);
    step();
    EXPECT_FALSE(anchors.leftAnchor.isSet());
    EXPECT_EQ(placedOf(widgetOf(anchors)), (Placed{225, 0, 50, 50}));
}

TEST_F(AnchorsTest, ABarAndACornerBoxAnchoredToTheScreenAreDrawnThere) {
    const render::Color bar = render::Color::fromBytes(230, 120, 40);
    const render::Color box = render::Color::fromBytes(60, 160, 220);
    engine::GameObject& barObject = child("bar");
    colorBlock(barObject, 10, 10, bar, 1);
    auto* barAnchors = barObject.addComponent<WidgetAnchors>();
    barAnchors->setAnchor(&root(), 20, 0, -20, -20);
    // Replaces the bottom edge that setAnchor() has just tied, so it must come second. The
    // screen's top is y 960, so the bar runs from 840 to 940 and its centre is 890.
    barAnchors->bottomAnchor.set(&root(), 1, -120);

    engine::GameObject& boxObject = child("box");
    colorBlock(boxObject, 200, 200, box, 1);
    auto* boxAnchors = boxObject.addComponent<WidgetAnchors>();
    // Two tied edges on different axes move the box without resizing it: x 320..520 and y
    // -940..-740.
    boxAnchors->rightAnchor.set(&root(), 1, -20);
    boxAnchors->bottomAnchor.set(&root(), 0, 20);

    // Nothing here calls updateAnchors(), so running the frame has to place both objects before
    // they are drawn.
    const render::Image frameShot = drawnFrame();
    ASSERT_TRUE(renderer().saveScreenshot(shotPath("ui_anchors.png")));
    EXPECT_EQ(placedOf(*barObject.getComponent<Widget>()), (Placed{0, 890, 1040, 100}));
    // The samples lie just inside and just outside the computed edges, for example x 330 and 310
    // on either side of the box's left edge at 320.
    EXPECT_TRUE(nearColor(pixelAt(frameShot, {-500, 900}), render::Rgba8::from(bar)));
    EXPECT_TRUE(nearColor(pixelAt(frameShot, {0, 950}), kBackground));
    EXPECT_TRUE(nearColor(pixelAt(frameShot, {-530, 900}), kBackground));
    EXPECT_TRUE(nearColor(pixelAt(frameShot, {500, -900}), render::Rgba8::from(box)));
    EXPECT_TRUE(nearColor(pixelAt(frameShot, {330, -900}), render::Rgba8::from(box)));
    EXPECT_TRUE(nearColor(pixelAt(frameShot, {310, -900}), kBackground));
    EXPECT_TRUE(nearColor(pixelAt(frameShot, {530, -900}), kBackground));
}

}  // namespace
}  // namespace bw::test
