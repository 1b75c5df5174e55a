/*
 * Checks the mapping between world units with y up and screen pixels with y down, and the affine
 * transforms behind it. Expected positions are worked out by hand for one camera, then the
 * conversions are checked against each other by round trips and against the view transform.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <array>

namespace bw::render {
namespace {

TEST(OrthographicCamera, CentreMapsToViewportCentreWithYUp) {
    const OrthographicCamera camera({10.0f, -4.0f}, 5.0f, {100, 50, 400, 200});
    // The viewport is 200 pixels high and shows 2 * 5 units, hence 20 pixels per unit. Its centre
    // is at 100 + 400 / 2 = 300 and 50 + 200 / 2 = 150.
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 20.0f);
    EXPECT_EQ(camera.worldToScreen({10.0f, -4.0f}), (Vec2{300.0f, 150.0f}));
    // One unit up in the world is 20 pixels up on screen; one unit right is 20 pixels right.
    EXPECT_EQ(camera.worldToScreen({11.0f, -3.0f}), (Vec2{320.0f, 130.0f}));
    // The orthographic size is half the visible height.
    EXPECT_FLOAT_EQ(camera.worldToScreen({10.0f, 1.0f}).y, 50.0f);
    EXPECT_FLOAT_EQ(camera.worldToScreen({10.0f, -9.0f}).y, 250.0f);
}

TEST(OrthographicCamera, ConversionsRoundTrip) {
    OrthographicCamera camera({-3.5f, 7.25f}, 12.0f, {0, 0, 1080, 1920});
    // The last point lies outside the viewport: conversions extend beyond the edges and don't
    // clamp.
    const std::array points{Vec2{0, 0}, Vec2{1080, 1920}, Vec2{17.5f, 903.25f}, Vec2{-40, 2500}};
    for (const Vec2 screen : points) {
        const Vec2 back = camera.worldToScreen(camera.screenToWorld(screen));
        EXPECT_NEAR(back.x, screen.x, 1e-3f);
        EXPECT_NEAR(back.y, screen.y, 1e-3f);
    }
    // Both setters must affect the following conversions; the scale is now 1920 / (2 * 0.5) = 1920
    // pixels per unit.
    camera.setCentre({100.0f, 100.0f});
    camera.setOrthographicSize(0.5f);
    const Vec2 world{100.2f, 99.9f};
    const Vec2 again = camera.screenToWorld(camera.worldToScreen(world));
    EXPECT_NEAR(again.x, world.x, 1e-4f);
    EXPECT_NEAR(again.y, world.y, 1e-4f);
}

TEST(OrthographicCamera, ViewTransformMatchesWorldToScreenAndInverts) {
    const OrthographicCamera camera({2.0f, 3.0f}, 4.0f, {10, 20, 300, 160});
    const Transform2D view = camera.viewTransform();
    // Turning y up into y down reverses orientation, so the view counts as mirroring.
    EXPECT_TRUE(view.mirrors());
    const Transform2D inverse = view.inverse();
    for (const Vec2 world : {Vec2{0, 0}, Vec2{2, 3}, Vec2{-5, 8}}) {
        EXPECT_NEAR(view.apply(world).x, camera.worldToScreen(world).x, 1e-4f);
        EXPECT_NEAR(view.apply(world).y, camera.worldToScreen(world).y, 1e-4f);
        const Vec2 back = inverse.apply(view.apply(world));
        EXPECT_NEAR(back.x, world.x, 1e-4f);
        EXPECT_NEAR(back.y, world.y, 1e-4f);
    }
}

TEST(OrthographicCamera, RefusesSizesThatCollapseTheView) {
    OrthographicCamera camera;
    EXPECT_THROW(camera.setOrthographicSize(0.0f), std::invalid_argument);
    EXPECT_THROW(camera.setOrthographicSize(-1.0f), std::invalid_argument);
    EXPECT_THROW(camera.setViewport({0, 0, 0, 100}), std::invalid_argument);
    // The refused sizes left the default of 1 in place.
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 1.0f);
}

// The argument of then() is applied first: move.then(scale) takes (1, 1) to (2, 3) and then to
// (12, 23), while scale.then(move) goes through (11, 21) to (22, 63).
TEST(Transform2D, ComposesInnerFirstAndBoundsRectangles) {
    const Transform2D scale = Transform2D::scaling(2.0f, 3.0f);
    const Transform2D move = Transform2D::translation(10.0f, 20.0f);
    EXPECT_EQ(move.then(scale).apply({1, 1}), (Vec2{12.0f, 23.0f}));
    EXPECT_EQ(scale.then(move).apply({1, 1}), (Vec2{22.0f, 63.0f}));
    const Transform2D flip = Transform2D::scaling(1.0f, -1.0f);
    // The flipped rectangle is given by its new top left corner, with a positive height.
    EXPECT_EQ(flip.applyToRect({0, 0, 4, 2}), (RectF{0, -2, 4, 2}));
    EXPECT_THROW(Transform2D::scaling(0.0f, 1.0f).inverse(), std::logic_error);
}

}  // namespace
}  // namespace bw::render
