/*
 * Draws small scenes of coloured sprites and reads single pixels back to check placement, alpha,
 * draw order, clipping and visibility. Each test builds its objects, renders through drawnFrame()
 * and samples the image with pixelAt(), whose points are in design units around the screen centre.
 * Samples sit a few units inside or outside an expected edge, so a wrong edge shows up as the
 * wrong colour. Some tests render twice, to check that a change made after a first frame takes
 * effect.
 */
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "support/ui/ui_fixture.h"

namespace bw::test {

using namespace ui;

namespace {

// Pure primaries differ strongly in at least two channels, so nearColor() can allow small rounding
// without taking one for another.
const render::Color kRed = render::Color::fromBytes(255, 0, 0);
const render::Color kGreen = render::Color::fromBytes(0, 255, 0);
const render::Color kBlue = render::Color::fromBytes(0, 0, 255);

// Adds a one-call sprite builder to the UI fixture. Sprites get depth 0 unless a test asks for
// another.
class WidgetDrawingTest : public UiTest {
protected:
    // A plain sprite (no picture: filled with its colour).
    Sprite& block(engine::GameObject& object, int width, int height, render::Color color, int depth = 0) {
        Sprite* sprite = object.addComponent<Sprite>();
        sprite->setSize(width, height);
        sprite->setColor(color);
        sprite->setDepth(depth);
        return *sprite;
    }
};

// With the pivot at the bottom left, the box covers x 100..300 and y 200..300. Samples are 4 units
// from the edges, which is 2 pixels at two design units per pixel.
TEST_F(WidgetDrawingTest, AWidgetCoversItsRectangleAroundThePivot) {
    Sprite& sprite = block(child("box", {100, 200}), 200, 100, kRed);
    sprite.setPivot(Pivot::BottomLeft);
    const render::Image frame = drawnFrame();
    const render::Rgba8 red = render::Rgba8::from(kRed);
    EXPECT_TRUE(nearColor(pixelAt(frame, {104, 204}), red));
    EXPECT_TRUE(nearColor(pixelAt(frame, {296, 296}), red));
    EXPECT_TRUE(nearColor(pixelAt(frame, {96, 250}), kBackground));
    EXPECT_TRUE(nearColor(pixelAt(frame, {200, 196}), kBackground));
    EXPECT_TRUE(nearColor(pixelAt(frame, {200, 304}), kBackground));
    EXPECT_TRUE(nearColor(pixelAt(frame, {304, 250}), kBackground));
}

TEST_F(WidgetDrawingTest, TheUiRootFitsTheDesignWidthToTheScreen) {
    // 1080 design units across 540 pixels: the screen's edges are at x = -540 and 540.
    block(child("left", {-530, 0}), 20, 20, kRed);
    block(child("right", {530, 0}), 20, 20, kBlue);
    const render::Image frame = drawnFrame();
    // The red block spans x -540..-520, which is pixel columns 0 to 10, so column 2 is inside it.
    // This reads raw pixels rather than using pixelAt(), so the scaling itself is under test.
    EXPECT_TRUE(nearColor(frame.at(2, kHeight / 2), render::Rgba8::from(kRed)));
    EXPECT_TRUE(nearColor(frame.at(kWidth - 3, kHeight / 2), render::Rgba8::from(kBlue)));
    EXPECT_EQ(root().getComponent<UiRoot>()->activeHeight(), 1920);
}

// Panel 0.5 times parent 0.5 gives 0.25. The inner sprite is opaque itself, yet it also ends at
// 0.25 because it takes on everything above it.
TEST_F(WidgetDrawingTest, AlphaMultipliesDownTheTreeThroughWidgetsAndPanels) {
    engine::GameObject& group = child("group");
    group.addComponent<Panel>()->setAlpha(0.5f);
    Sprite& parent = block(child("parent", {-200, 0}, &group), 100, 100, kRed.withAlpha(0.5f));
    // Local x 400 below a parent at -200 puts the inner sprite at 200, clear of the parent, so
    // each blend is seen against the plain background.
    Sprite& inner = block(child("inner", {400, 0}, &parent.gameObject()), 100, 100, kGreen);
    const render::Image frame = drawnFrame();
    EXPECT_TRUE(nearColor(pixelAt(frame, {-200, 0}), blend(kBackground, kRed.withAlpha(0.25f))));
    EXPECT_TRUE(nearColor(pixelAt(frame, {200, 0}), blend(kBackground, kGreen.withAlpha(0.25f))));
    EXPECT_FLOAT_EQ(inner.finalAlpha(), 0.25f);
}

// If colour multiplied down the tree as alpha does, the white child under the red parent would
// come out red.
TEST_F(WidgetDrawingTest, ColourTintsOnlyTheWidgetItself) {
    Sprite& parent = block(child("parent"), 100, 100, kRed);
    block(child("inner", {300, 0}, &parent.gameObject()), 100, 100, render::Color::white());
    const render::Image frame = drawnFrame();
    EXPECT_TRUE(nearColor(pixelAt(frame, {300, 0}), {255, 255, 255, 255}));
}

// Red covers x -50..50 and blue 0..100. At x 20 they overlap and red wins with depth 5 although it
// was created first; x 80 shows that blue was drawn at all.
TEST_F(WidgetDrawingTest, HigherDepthDrawsOnTopWhateverTheTreeOrder) {
    block(child("top"), 100, 100, kRed, 5);
    block(child("bottom", {50, 0}), 100, 100, kBlue, 1);
    const render::Image frame = drawnFrame();
    EXPECT_TRUE(nearColor(pixelAt(frame, {20, 0}), render::Rgba8::from(kRed)));
    EXPECT_TRUE(nearColor(pixelAt(frame, {80, 0}), render::Rgba8::from(kBlue)));
}

// Widget depths only count within one panel: depth 100 in panel 1 still lies below depth -100 in
// panel 2.
TEST_F(WidgetDrawingTest, ThePanelDepthComesBeforeTheWidgetDepth) {
    engine::GameObject& low = child("low panel");
    low.addComponent<Panel>()->setDepth(1);
    engine::GameObject& high = child("high panel");
    high.addComponent<Panel>()->setDepth(2);
    block(child("deep widget", {}, &low), 100, 100, kRed, 100);
    block(child("shallow widget", {}, &high), 100, 100, kBlue, -100);
    EXPECT_TRUE(nearColor(pixelAt(drawnFrame(), {0, 0}), render::Rgba8::from(kBlue)));
}

TEST_F(WidgetDrawingTest, AWidgetMovedUnderAnotherParentTakesThatParentsPanel) {
    engine::GameObject& low = child("low panel");
    low.addComponent<Panel>()->setDepth(1);
    engine::GameObject& high = child("high panel");
    high.addComponent<Panel>()->setDepth(2);
    Sprite& moving = block(child("moving", {}, &low), 100, 100, kRed);
    block(child("fixed", {}, &high), 100, 100, kBlue);
    // This frame is drawn under the old parent, so a panel remembered from it would show up after
    // the move.
    EXPECT_TRUE(nearColor(pixelAt(drawnFrame(), {0, 0}), render::Rgba8::from(kBlue)));
    moving.gameObject().setParent(&high);
    // Asked before another frame is drawn, so the new panel must be known as soon as the parent
    // changes.
    EXPECT_EQ(moving.panel(), high.getComponent<Panel>());
    // Both sprites now have depth 0 in the same panel, and the one moved in last is expected on
    // top.
    EXPECT_TRUE(nearColor(pixelAt(drawnFrame(), {0, 0}), render::Rgba8::from(kRed)));
}

TEST_F(WidgetDrawingTest, RootsOfSeveralScenesShareOneDrawOrder) {
    // Created without a parent, so this root stands beside the fixture's root and not below it.
    engine::GameObject* popUpRoot = engine::GameObject::create("pop-up");
    addUiRoot(*popUpRoot).getComponent<Panel>()->setDepth(20);
    block(*engine::GameObject::create("window", popUpRoot), 100, 100, kBlue);
    engine::GameObject& scenePanel = child("scene panel");
    scenePanel.addComponent<Panel>()->setDepth(15);
    // The widget depth of 1000 shows that panels are compared first across roots too: panel 20
    // covers panel 15.
    block(child("scene widget", {}, &scenePanel), 100, 100, kRed, 1000);
    EXPECT_TRUE(nearColor(pixelAt(drawnFrame(), {0, 0}), render::Rgba8::from(kBlue)));
    // Dropping the pop-up from 20 to 10 puts it below the scene's 15, so the order must be worked
    // out again after a frame has been drawn.
    popUpRoot->getComponent<Panel>()->setDepth(10);
    EXPECT_TRUE(nearColor(pixelAt(drawnFrame(), {0, 0}), render::Rgba8::from(kRed)));
}

// The region is a centre and a size, so 200 x 200 around the origin shows x -100..100 of a sprite
// that spans -300..300.
TEST_F(WidgetDrawingTest, AClippingPanelCutsItsChildren) {
    engine::GameObject& clip = child("clip", {0, 0});
    Panel* panel = clip.addComponent<Panel>();
    panel->setClipping(Clipping::Rect);
    panel->setClipRegion({0, 0}, {200, 200});
    block(child("wide", {}, &clip), 600, 100, kRed);
    const render::Image frame = drawnFrame();
    EXPECT_TRUE(nearColor(pixelAt(frame, {90, 0}), render::Rgba8::from(kRed)));
    EXPECT_TRUE(nearColor(pixelAt(frame, {-90, 0}), render::Rgba8::from(kRed)));
    EXPECT_TRUE(nearColor(pixelAt(frame, {110, 0}), kBackground));
    EXPECT_TRUE(nearColor(pixelAt(frame, {-110, 0}), kBackground));
}

// A nested panel shows only what both clips allow. Here -100..300 and -400..0 overlap in -100..0,
// which is where the red may appear.
TEST_F(WidgetDrawingTest, ClipOffsetAndNestedPanelsNarrowTheClip) {
    engine::GameObject& outer = child("outer");
    Panel* outerPanel = outer.addComponent<Panel>();
    outerPanel->setClipping(Clipping::Rect);
    outerPanel->setClipRegion({0, 0}, {400, 400});
    outerPanel->setClipOffset({100, 0});  // outer shows x from -100 to 300
    // The outer clip offset moves only the clip, not the children, so the inner panel stays at x
    // -200.
    engine::GameObject& inner = child("inner", {-200, 0}, &outer);
    Panel* innerPanel = inner.addComponent<Panel>();
    innerPanel->setClipping(Clipping::Rect);
    innerPanel->setClipRegion({0, 0}, {400, 400});  // inner shows x from -400 to 0
    // Local x 200 cancels the inner panel's -200. The sprite spans -500..500 and so reaches past
    // both cuts.
    block(child("wide", {200, 0}, &inner), 1000, 100, kRed);
    const render::Image frame = drawnFrame();
    EXPECT_TRUE(nearColor(pixelAt(frame, {-90, 0}), render::Rgba8::from(kRed)));
    EXPECT_TRUE(nearColor(pixelAt(frame, {-10, 0}), render::Rgba8::from(kRed)));
    EXPECT_TRUE(nearColor(pixelAt(frame, {-110, 0}), kBackground)) << "cut by the outer panel's offset";
    EXPECT_TRUE(nearColor(pixelAt(frame, {10, 0}), kBackground)) << "cut by the inner panel";
}

// Covers three ways to hide a sprite: its object is inactive, the component alone is disabled, or
// a parent is inactive while the sprite's own object stays active.
TEST_F(WidgetDrawingTest, InactiveObjectsAndDisabledWidgetsAreNotDrawn) {
    block(child("hidden"), 100, 100, kRed).gameObject().setActive(false);
    block(child("disabled", {200, 0}), 100, 100, kRed).setEnabled(false);
    engine::GameObject& parent = child("parent", {-200, 0});
    block(child("under inactive", {}, &parent), 100, 100, kRed);
    parent.setActive(false);
    const render::Image frame = drawnFrame();
    EXPECT_TRUE(nearColor(pixelAt(frame, {0, 0}), kBackground));
    EXPECT_TRUE(nearColor(pixelAt(frame, {200, 0}), kBackground));
    EXPECT_TRUE(nearColor(pixelAt(frame, {-200, 0}), kBackground));
}

// The object sits at the origin, so the centre pixel would be red if it were drawn.
TEST_F(WidgetDrawingTest, WidgetsOutsideAnyUiRootAreNotDrawn) {
    engine::GameObject* loose = engine::GameObject::create("loose");
    block(*loose, 100, 100, kRed);
    EXPECT_TRUE(nearColor(pixelAt(drawnFrame(), {0, 0}), kBackground));
}

TEST_F(WidgetDrawingTest, TransformScaleAndRotationPlaceTheRectangle) {
    engine::GameObject& turned = child("turned", {0, 0});
    turned.transform().setLocalEulerAngles({0, 0, 90});
    turned.transform().setLocalScale({2, 2, 1});
    Sprite& arm = block(turned, 100, 20, kRed);
    arm.setPivot(Pivot::Left);  // sticks out right, turned a quarter counter-clockwise: upwards, 200 long
    const render::Image frame = drawnFrame();
    EXPECT_TRUE(nearColor(pixelAt(frame, {0, 190}), render::Rgba8::from(kRed)));
    EXPECT_TRUE(nearColor(pixelAt(frame, {0, 210}), kBackground));
    EXPECT_TRUE(nearColor(pixelAt(frame, {100, 0}), kBackground));
}

// The top right corner is at (10, 20), so the box spans x -90..10 and y -30..20. The order is
// bottom left, top left, top right, bottom right. No frame is drawn, so the corners must be right
// on request.
TEST_F(WidgetDrawingTest, WorldCornersRunFromTheBottomLeftClockwise) {
    Sprite& sprite = block(child("box", {10, 20}), 100, 50, kRed);
    sprite.setPivot(Pivot::TopRight);
    const auto corners = sprite.worldCorners();
    EXPECT_EQ(corners[0], (engine::Vector3{-90, -30, 0}));
    EXPECT_EQ(corners[1], (engine::Vector3{-90, 20, 0}));
    EXPECT_EQ(corners[2], (engine::Vector3{10, 20, 0}));
    EXPECT_EQ(corners[3], (engine::Vector3{10, -30, 0}));
}

}  // namespace
}  // namespace bw::test
