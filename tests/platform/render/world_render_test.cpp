/*
 * Drives whole frames through the world render system and checks pixels: depth order, camera
 * position, culling, drawing into a texture and the listeners that run after a camera has
 * rendered. Most tests set up sprites or the shared camera, call step(), and then read the screen
 * or the target; a change made afterwards is checked after a further step.
 */
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/headless_backend.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_camera.h"
#include "platform/render/world_render_system.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw::render {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kGrey{40, 40, 40, 255};

// A 200 x 160 headless screen seen by one camera at the origin: 10 pixels per world unit, world (0, 0) at
// pixel (100, 80).
class WorldRenderTest : public test::EngineFixture {
protected:
    WorldRenderTest()
        : renderer_(std::make_unique<HeadlessBackend>(200, 160)),
          camera(engine::GameObject::create("camera")->addComponent<WorldCamera>()) {
        // Built last, once the engine, renderer and camera exist, and kept optional so that
        // TearDown can end it early.
        system_.emplace(engine(), renderer_, WorldFrameEnd::FlushAndPresent);
        camera->setOrthographicSize(8.0f);
        camera->backgroundColor = Color::fromBytes(kGrey.r, kGrey.g, kGrey.b);
    }

    SpriteRenderer* addSprite(const std::string& name, engine::Vector3 position, Rgba8 color) {
        engine::GameObject* object = engine::GameObject::create(name);
        object->transform().setLocalPosition(position);
        auto* sprite = object->addComponent<SpriteRenderer>();
        sprite->color = Color::fromBytes(color.r, color.g, color.b, color.a);
        // Two units are 20 pixels here, so a sprite at the origin covers about columns 90 to 109.
        sprite->size = {2.0f, 2.0f};
        return sprite;
    }
    Rgba8 screenPixel(int x, int y) { return renderer_.readPixels().at(x, y); }

    Renderer renderer_;
    // The system leaves the engine's draw phase before the engine goes.
    void TearDown() override {
        system_.reset();
        test::EngineFixture::TearDown();
    }

    std::optional<WorldRenderSystem> system_;
    WorldCamera* camera;
};

TEST_F(WorldRenderTest, LargerZLiesBehindWhateverTheCreationOrder) {
    // One order alone could pass by luck: a renderer that drew in creation order would still show
    // red on top when red is made last.
    for (const bool redFirst : {true, false}) {
        SCOPED_TRACE(redFirst);
        SpriteRenderer* red = nullptr;
        SpriteRenderer* blue = nullptr;
        if (redFirst) {
            red = addSprite("red", {0.0f, 0.0f, 0.0f}, kRed);
            blue = addSprite("blue", {0.0f, 0.0f, 1.0f}, kBlue);
        } else {
            blue = addSprite("blue", {0.0f, 0.0f, 1.0f}, kBlue);
            red = addSprite("red", {0.0f, 0.0f, 0.0f}, kRed);
        }
        step();
        EXPECT_EQ(screenPixel(100, 80), kRed);
        engine::destroy(&red->gameObject());
        engine::destroy(&blue->gameObject());
        // Runs a frame without the pair before the next two are made.
        step();
    }
}

TEST_F(WorldRenderTest, SpritesLandWhereTheCameraSeesThem) {
    camera->transform().setLocalPosition({5.0f, 0.0f, -10.0f});
    addSprite("right", {5.0f, 3.0f, 0.0f}, kRed);
    step();
    // The camera moved to x 5 as well, so the sprite sits at column 100, and 3 units up is row 80
    // - 30.
    EXPECT_EQ(screenPixel(100, 50), kRed);   // y up in the world, down on screen
    EXPECT_EQ(screenPixel(100, 80), kGrey);  // the camera's background around it
    EXPECT_EQ(screenPixel(125, 50), kGrey);
}

TEST_F(WorldRenderTest, CullingMaskAndDisabledSpritesAreLeftOut) {
    SpriteRenderer* layered = addSprite("layered", {0.0f, 0.0f, 0.0f}, kRed);
    layered->layer = 3;
    // Clears bit 3 and leaves the rest set, so just this sprite's layer is skipped.
    camera->cullingMask = ~(1u << 3);
    step();
    EXPECT_EQ(screenPixel(100, 80), kGrey);

    camera->cullingMask = 1u << 3;
    step();
    EXPECT_EQ(screenPixel(100, 80), kRed);

    layered->setEnabled(false);
    step();
    EXPECT_EQ(screenPixel(100, 80), kGrey);
}

TEST_F(WorldRenderTest, ACameraWithATargetDrawsIntoItAndNotOntoTheScreen) {
    addSprite("red", {0.0f, 0.0f, 0.0f}, kRed);
    RenderTexture target(renderer_, {50, 40});
    camera->setTargetTexture(&target);
    int rendered = 0;
    const WorldCamera::ListenerId id = camera->addPostRenderListener([&rendered] { ++rendered; });
    step();

    EXPECT_EQ(rendered, 1);
    // 40 pixels high over 16 world units: 2.5 pixels per unit, the sprite 5 pixels square at (25, 20).
    const Image picture = target.readPixels({0, 0, 50, 40});
    EXPECT_EQ(picture.at(25, 20), kRed);
    EXPECT_EQ(picture.at(5, 5), kGrey);
    EXPECT_NE(screenPixel(100, 80), kRed);

    camera->removePostRenderListener(id);
    step();
    // A second step has run, but the removed listener did not count it.
    EXPECT_EQ(rendered, 1);
}

TEST_F(WorldRenderTest, AListenerRemovedByAnEarlierOneInTheSameRoundDoesNotRun) {
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference, and filled in before a
    // step runs, so the listener sees the real id.
    WorldCamera::ListenerId second = 0;
    camera->addPostRenderListener([&] {
        calls.push_back("first");
        camera->removePostRenderListener(second);
    });
    second = camera->addPostRenderListener([&] { calls.push_back("second"); });
    // On the second step the first listener removes an id that is already gone, and that must do
    // no harm.
    step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

TEST_F(WorldRenderTest, ReadingATextureClipsTheAreaToIt) {
    RenderTexture target(renderer_, {50, 40});
    // The area runs to (60, 50) but the texture ends at (50, 40), leaving 10 by 10.
    EXPECT_EQ(target.readPixels({40, 30, 20, 20}).width(), 10);
    EXPECT_EQ(target.readPixels({40, 30, 20, 20}).height(), 10);
    // Starts right of the texture, so nothing is left to read and the image is empty.
    EXPECT_TRUE(target.readPixels({60, 0, 10, 10}).empty());
    EXPECT_THROW(RenderTexture(renderer_, {0, 10}), std::invalid_argument);
}

}  // namespace
}  // namespace bw::render
