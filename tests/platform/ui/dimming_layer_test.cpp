/*
 * Renders a translucent layer with an elliptical hole and compares single pixels with the colours
 * expected inside the hole, around it and beyond the layer. makeLayer places the layer at depth 5,
 * above what colorBlock draws at its default depth. Expected colours come from blending kDim over
 * the card or the background.
 */
#include "platform/ui/dimming_layer.h"
#include "color_block.h"
#include "support/ui/ui_fixture.h"

namespace bw::test {

using namespace ui;

namespace {

const render::Color kCard = render::Color::fromBytes(240, 240, 240);
// makeLayer sets no colour, so this has to equal the layer's default colour.
const render::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};

class DimmingLayerTest : public UiTest {
protected:
    DimmingLayer& makeLayer(int width, int height, render::Vec2 position = {}) {
        DimmingLayer* layer = child("dim", position).addComponent<DimmingLayer>();
        layer->setSize(width, height);
        layer->setDepth(5);
        return *layer;
    }
};

TEST_F(DimmingLayerTest, DimsTheScreenAroundAnEllipticalHole) {
    colorBlock(child("card"), 700, 700, kCard);
    DimmingLayer& layer = makeLayer(1080, 1920);
    // The second argument holds radii, not a size. (-130, -70) gives 0.4225 + 0.49 = 0.9125, below
    // 1 and so inside; (160, 70) gives 0.64 + 0.49 = 1.13 and is outside, though a rectangular
    // hole would include it.
    layer.setHole({0, 0}, {200, 100});
    const render::Image frame = drawnFrame();
    ASSERT_TRUE(renderer().saveScreenshot(shotPath("ui_dimming_layer.png")));

    const render::Rgba8 card = render::Rgba8::from(kCard);
    const render::Rgba8 dimmedCard = blend(card, kDim);
    for (const render::Vec2 inside :
         {render::Vec2{0, 0}, render::Vec2{180, 0}, render::Vec2{0, 90}, render::Vec2{-130, -70}}) {
        EXPECT_TRUE(nearColor(pixelAt(frame, inside), card)) << inside.x << ", " << inside.y;
    }
    for (const render::Vec2 outside : {render::Vec2{220, 0}, render::Vec2{0, 120}, render::Vec2{160, 70},
                                       render::Vec2{-300, 300}, render::Vec2{0, -340}}) {
        EXPECT_TRUE(nearColor(pixelAt(frame, outside), dimmedCard)) << outside.x << ", " << outside.y;
    }
    // Beside the hole the bands meet without seams: no pixel is covered twice or left out.
    const render::Rgba8 beside = pixelAt(frame, {210, 0});
    // The walk stays on the card, which ends at y 350, so one colour is right for the whole line.
    // The comparison is exact because a doubled or missing row would differ from its neighbours.
    for (float y = -300; y <= 300; y += 2) {
        EXPECT_EQ(pixelAt(frame, {210, y}), beside) << y;
        EXPECT_EQ(pixelAt(frame, {-210, y}), beside) << y;
    }
    // The corners of the screen are covered too, evenly.
    const render::Rgba8 dimmedBackground = blend(kBackground, kDim);
    // The last two points lie beside the card, just above and just below the hole's extremes at y
    // 100 and -100, where a seam between bands would show.
    for (const render::Vec2 corner : {render::Vec2{-536, 956}, render::Vec2{536, 956}, render::Vec2{-536, -956},
                                      render::Vec2{536, -956}, render::Vec2{400, 101}, render::Vec2{-400, -99}}) {
        EXPECT_TRUE(nearColor(pixelAt(frame, corner), dimmedBackground)) << corner.x << ", " << corner.y;
    }
}

TEST_F(DimmingLayerTest, AHoleReachingPastTheLayerIsCutByIt) {
    DimmingLayer& layer = makeLayer(400, 400);
    // The hole spans x 150 to 350 but the layer ends at 200. So x 190 is clear, x 140 is dimmed,
    // and x 220 shows background because the layer is not there.
    layer.setHole({250, 0}, {100, 100});
    const render::Image frame = drawnFrame();
    const render::Rgba8 dimmed = blend(kBackground, kDim);
    EXPECT_TRUE(nearColor(pixelAt(frame, {190, 0}), kBackground));
    EXPECT_TRUE(nearColor(pixelAt(frame, {140, 0}), dimmed));
    EXPECT_TRUE(nearColor(pixelAt(frame, {190, 120}), dimmed));
    EXPECT_TRUE(nearColor(pixelAt(frame, {-190, 0}), dimmed));
    EXPECT_TRUE(nearColor(pixelAt(frame, {220, 0}), kBackground)) << "nothing is drawn beyond the layer";
}

TEST_F(DimmingLayerTest, WithoutAHoleOrWithAnEmptyOneTheWholeLayerIsCovered) {
    DimmingLayer& layer = makeLayer(400, 400, {0, 300});
    // A radius of 0 on one axis is enough to make the hole empty, even with 50 on the other.
    layer.setHole({0, 0}, {0, 50});
    const render::Rgba8 dimmed = blend(kBackground, kDim);
    EXPECT_TRUE(nearColor(pixelAt(drawnFrame(), {0, 300}), dimmed));
    layer.clearHole();
    // The new colour keeps the second check from passing on the pixels of the first frame.
    layer.setColor(render::Color{0.2f, 0.1f, 0.4f, 0.5f});
    EXPECT_TRUE(nearColor(pixelAt(drawnFrame(), {0, 300}), blend(kBackground, layer.color())));
}

}  // namespace
}  // namespace bw::test
