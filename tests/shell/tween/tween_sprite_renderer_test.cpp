/*
 * Checks the tween fields that act on a SpriteRenderer, first as stored colour values and then as
 * a pixel read back from the screen. The value tests use the common tween fixture; the pixel test
 * needs a camera and a world view, so it has a fixture of its own that builds a node and a manager
 * beside a drawn sprite.
 */
#include "platform/render/sprite_renderer.h"
#include "shell/tween/u_tween_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/views/world_view_fixture.h"
#include "tween_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bw::test {
namespace {

TEST_F(TweenTest, SpriteRendererGreyKeepsAlphaAndAlphaKeepsGrey) {
    auto* sprite = nodeObject->addComponent<render::SpriteRenderer>();
    sprite->color = {1.0f, 0.2f, 0.4f, 0.6f};
    // Reading the grey of a coloured sprite gives 1.0 here, the value of its red channel and not
    // the mean of the three.
    EXPECT_EQ(node->getColorSprite(), 1.0f);
    EXPECT_EQ(node->getAlphaSprite(), 0.6f);

    manager->runAction(node, UTweenAction::ColorToSprite(0.045f, 0.5f));
    step(3);
    EXPECT_EQ(sprite->color, (render::Color{0.5f, 0.5f, 0.5f, 0.6f}));

    manager->runAction(node, UTweenAction::FadeToSprite(0.045f, 0.25f));
    step(3);
    EXPECT_EQ(sprite->color, (render::Color{0.5f, 0.5f, 0.5f, 0.25f}));
}

TEST_F(TweenTest, SpriteRendererFieldsWithoutOneReadZeroAndEndAtOnce) {
    manager->runAction(node, UTweenAction::FadeToSprite(0.045f, 0.5f));
    step(3);
    EXPECT_EQ(node->getAlphaSprite(), 0.0f);
    EXPECT_EQ(node->getColorSprite(), 0.0f);
    EXPECT_EQ(manager->runningCount(), 0u);
}

class TweenSpritePixelTest : public test::WorldViewTest {
protected:
    TweenSpritePixelTest() {
        // This camera clears nothing, so the alpha read back comes from what is drawn. The last
        // check relies on that when it expects 0.
        camera->clearFlags = render::CameraClearFlags::Nothing;
        sprite = addSprite("faded", {0.0f, 0.0f, 0.0f}, render::Color::white(), {4.0f, 4.0f});
        node = sprite->gameObject().addComponent<UTweenable>();
        manager = engine::GameObject::create("tween host")->addComponent<UTweenManager>();
    }

    render::SpriteRenderer* sprite;
    UTweenable* node;
    UTweenManager* manager;
};

TEST_F(TweenSpritePixelTest, FadingTheSpriteRendererFadesItsDrawnPixel) {
    step();
    EXPECT_EQ(screenPixel(32, 32).a, 255);

    manager->runAction(node, UTweenAction::FadeToSprite(0.1f, 0.0f));
    // The fade takes 6 frames, so 3 steps land inside it, and 5 more pass its end.
    step(3);
    const float midway = sprite->color.a;
    ASSERT_GT(midway, 0.2f);
    ASSERT_LT(midway, 0.8f);
    // A sprite alpha of 0.5, for example, gives 127.5 and so 128; the margin of 2 allows for
    // rounding on the way to the screen.
    EXPECT_NEAR(screenPixel(32, 32).a, std::lround(midway * 255.0f), 2);

    step(5);
    EXPECT_EQ(sprite->color.a, 0.0f);
    EXPECT_EQ(screenPixel(32, 32).a, 0);
}

}  // namespace
}  // namespace bw::test
