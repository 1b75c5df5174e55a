/*
 * Renders mesh widgets built from free quads and samples single pixels of the frame. Quad corners
 * are given relative to the widget, so each sampled world position is the widget's position plus
 * an offset. The tests cover corner colours, the part of a sprite picked by uvs, and the widget's
 * colour combined with a panel's clipping.
 */
#include "platform/ui/mesh_widget.h"
#include "platform/ui/panel.h"
#include "support/ui/ui_fixture.h"

namespace bw::test {

using namespace ui;

namespace {

const render::Color kRed = render::Color::fromBytes(230, 40, 40);
const render::Color kGreen = render::Color::fromBytes(40, 200, 60);
const render::Color kBlue = render::Color::fromBytes(40, 60, 220);

MeshQuad square(render::Vec2 centre, float half) {
    MeshQuad quad;
    // Corners run bottom-left, top-left, top-right, bottom-right, and the colours and uvs set by
    // the tests follow the same order. Colours left unset draw white.
    quad.corners = {render::Vec2{centre.x - half, centre.y - half}, render::Vec2{centre.x - half, centre.y + half},
                    render::Vec2{centre.x + half, centre.y + half}, render::Vec2{centre.x + half, centre.y - half}};
    return quad;
}

// An 8 x 8 picture in quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
render::Image quarters() {
    render::Image image(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Row 0 is the top of the picture, so y < 4 is its upper half.
            const render::Color color = y < 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : render::Color::white());
            image.set(x, y, render::Rgba8::from(color));
        }
    }
    return image;
}

class MeshWidgetTest : public UiTest {
protected:
    MeshWidget& makeMesh(render::Vec2 position) {
        MeshWidget* mesh = child("mesh", position).addComponent<MeshWidget>();
        mesh->setSize(400, 400);
        return *mesh;
    }
};

TEST_F(MeshWidgetTest, QuadsAreDrawnInTheWidgetsSpaceWithTheirCornerColours) {
    MeshWidget& mesh = makeMesh({200, 300});
    MeshQuad quad = square({0, 0}, 150);
    // The first two corners are the left edge and the last two the right edge, which gives a
    // horizontal blend.
    quad.colors = {kRed, kRed, kGreen, kGreen};
    mesh.addQuad(quad);
    // The centre lands at (200 - 300, 300 - 500) = (-100, -200) in the world, while the widget
    // covers x 0 to 400 and y 100 to 500.
    mesh.addQuad(square({-300, -500}, 40));
    const render::Image frame = drawnFrame();
    ASSERT_TRUE(renderer().saveScreenshot(shotPath("ui_mesh_widget.png")));
    // Left edge red, right edge green, the colours blended between.
    EXPECT_TRUE(nearColor(pixelAt(frame, {55, 300}), render::Rgba8::from(kRed), 6));
    EXPECT_TRUE(nearColor(pixelAt(frame, {345, 300}), render::Rgba8::from(kGreen), 6));
    const render::Rgba8 middle = pixelAt(frame, {200, 300});
    // Halfway, red is (230 + 40) / 2 = 135 and green (40 + 200) / 2 = 120, so both pass 100, which
    // neither pure end colour does.
    EXPECT_GT(middle.r, 100);
    EXPECT_GT(middle.g, 100);
    // The quad ends at x = 350, so this point is inside the widget's rectangle but outside the
    // quad.
    EXPECT_TRUE(nearColor(pixelAt(frame, {360, 300}), kBackground));
    // The second quad lies outside the widget's rectangle and is drawn all the same.
    EXPECT_TRUE(nearColor(pixelAt(frame, {-100, -200}), {255, 255, 255, 255}));
}

TEST_F(MeshWidgetTest, UvsPickThePartOfTheSpriteShown) {
    writeSprite("test/quarters", quarters());
    MeshWidget& mesh = makeMesh({0, 0});
    mesh.setSprite("test/quarters");
    MeshQuad topLeft = square({-200, 0}, 100);
    // The v coordinate grows downwards in the picture, so the lower corners take 0.5 and the upper
    // ones 0. Swapping them would show the quarter upside down.
    topLeft.uvs = {render::Vec2{0.0f, 0.5f}, render::Vec2{0.0f, 0.0f}, render::Vec2{0.5f, 0.0f},
                   render::Vec2{0.5f, 0.5f}};
    MeshQuad bottomRight = square({200, 0}, 100);
    bottomRight.uvs = {render::Vec2{0.5f, 1.0f}, render::Vec2{0.5f, 0.5f}, render::Vec2{1.0f, 0.5f},
                       render::Vec2{1.0f, 1.0f}};
    bottomRight.colors.fill(kBlue);
    mesh.setQuads({topLeft, bottomRight});
    const render::Image frame = drawnFrame();
    EXPECT_TRUE(nearColor(pixelAt(frame, {-200, 0}), render::Rgba8::from(kRed), 6));
    // White picked, tinted by the corners' blue.
    EXPECT_TRUE(nearColor(pixelAt(frame, {200, 0}), render::Rgba8::from(kBlue), 6));
}

TEST_F(MeshWidgetTest, TheWidgetsColourAlphaAndClippingApply) {
    engine::GameObject& clipped = child("clipped");
    Panel* panel = clipped.addComponent<Panel>();
    panel->setClipping(Clipping::Rect);
    // The region is given as centre and size, so it covers x -100 to 100. The quad reaches to 200,
    // and the sample at 150 is therefore background only because of the clipping.
    panel->setClipRegion({0, 0}, {200, 1000});
    MeshWidget* mesh = child("mesh", {}, &clipped).addComponent<MeshWidget>();
    mesh->addQuad(square({0, 0}, 200));
    mesh->setColor(kGreen.withAlpha(0.5f));
    const render::Image frame = drawnFrame();
    EXPECT_TRUE(nearColor(pixelAt(frame, {0, 0}), blend(kBackground, kGreen.withAlpha(0.5f))));
    EXPECT_TRUE(nearColor(pixelAt(frame, {150, 0}), kBackground));

    mesh->clearQuads();
    EXPECT_TRUE(nearColor(pixelAt(drawnFrame(), {0, 0}), kBackground));
}

}  // namespace
}  // namespace bw::test
