/*
 * Checks how SnapshotHandler turns one frame of a world camera into a picture. A request is stored
 * until the next frame, which is drawn into a texture instead of the screen; then the callback
 * runs and the picture can be read. The fixture provides a teal background and a red square, so
 * one pixel tells whether the sprite was drawn and where. Other tests cover texture sizes, refused
 * requests and the saving of camera settings.
 */
#include "shell/views/snapshot_handler.h"
#include "shell/views/world_view_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw::test {
namespace {

constexpr render::Rgba8 kRed{255, 0, 0, 255};
constexpr render::Rgba8 kTeal{0, 128, 128, 255};

class SnapshotTest : public WorldViewTest {
protected:
    SnapshotTest() : handler(engine::GameObject::create("snapshots")->addComponent<SnapshotHandler>()) {
        handler->targetCamera = camera;
        camera->backgroundColor = render::Color::fromBytes(kTeal.r, kTeal.g, kTeal.b);
        // 2 x 2 world units at (2, 2): at screen pixel (40, 24), 8 pixels square.
        addSprite("red", {2.0f, 2.0f, 0.0f}, render::Color::fromBytes(kRed.r, kRed.g, kRed.b), {2.0f, 2.0f});
    }

    SnapshotHandler* handler;
};

TEST(SnapshotTextureSize, TheLongerSideIsAtMostMaxSizeAndTheAspectStays) {
    struct Case {
        Vector2 panel;
        render::PixelSize expected;
    };
    // A panel is only ever shrunk, by 1024 over its longer side, and fractions are cut off: 1024 x
    // 3000 gives 1024 * 1024 / 3000 = 349.5, so 349. At 300.7 x 20.2 nothing is scaled and the
    // result is 300 x 20.
    for (const Case& c : {Case{{2048.0f, 1024.0f}, {1024, 512}}, Case{{800.0f, 600.0f}, {800, 600}},
                          Case{{1024.0f, 3000.0f}, {349, 1024}}, Case{{1024.0f, 1024.0f}, {1024, 1024}},
                          Case{{300.7f, 20.2f}, {300, 20}}}) {
        SCOPED_TRACE(c.panel.x);
        EXPECT_EQ(SnapshotHandler::getTextureSize(c.panel), c.expected);
    }
}

TEST_F(SnapshotTest, ASnapshotHoldsWhatTheCameraSawAndTheCameraReturnsToTheScreen) {
    int calls = 0;
    handler->takeSnapshot({32.0f, 32.0f}, [&calls] { ++calls; });
    EXPECT_TRUE(handler->takeSnapshotOnNextFrame());
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handler->takeSnapshotOnNextFrame());
    EXPECT_NE(screenPixel(40, 24), kRed);  // that frame went into the texture

    // 32 pixels over 16 world units: the sprite is 4 pixels square at (20, 12).
    const render::Image picture = handler->getRenderedSprite();
    ASSERT_EQ(picture.width(), 32);
    ASSERT_EQ(picture.height(), 32);
    EXPECT_EQ(picture.at(20, 12), kRed);
    // This pixel lies well outside the 4-pixel square, so it shows the camera's background colour.
    EXPECT_EQ(picture.at(4, 28), kTeal);
    EXPECT_EQ(handler->renderTexture(), nullptr);
    EXPECT_EQ(camera->targetTexture(), nullptr);

    // The request is used up, so a further frame goes to the screen again and must not repeat the
    // callback.
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(screenPixel(40, 24), kRed);
}

TEST_F(SnapshotTest, TheReadPictureCoversTheCamerasViewportOnly) {
    // The viewport is the right half of the target. Of the 40 x 20 texture only the columns from
    // 20 on are read, which leaves a picture of 20 x 20.
    camera->setViewport({0.5f, 0.0f, 0.5f, 1.0f});
    handler->takeSnapshot({40.0f, 20.0f}, nullptr);
    step();
    const render::Image picture = handler->getRenderedSprite();
    EXPECT_EQ(picture.width(), 20);
    EXPECT_EQ(picture.height(), 20);
    EXPECT_EQ(picture.at(0, 0), kTeal);
}

TEST_F(SnapshotTest, ANewRequestReplacesThePendingCallback) {
    std::vector<std::string> calls;
    handler->takeSnapshot({32.0f, 32.0f}, [&calls] { calls.push_back("first"); });
    handler->takeSnapshot({16.0f, 16.0f}, [&calls] { calls.push_back("second"); });
    step(2);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    // The width shows that the second request replaced the size as well as the callback.
    EXPECT_EQ(handler->getRenderedSprite().width(), 16);
}

TEST_F(SnapshotTest, RequestsThatCannotBeServedAreLoggedAndRequestNothing) {
    handler->takeSnapshot({0.0f, 32.0f}, [] { FAIL() << "no snapshot was requested"; });
    EXPECT_FALSE(handler->takeSnapshotOnNextFrame());
    EXPECT_TRUE(logContains("SnapshotHandler: cannot take a snapshot", engine::LogLevel::Error));

    // The size is valid this time, but there is no camera to take the picture with. The frame
    // stepped afterwards would run the callback if the request had been kept.
    handler->targetCamera = nullptr;
    handler->takeSnapshot({32.0f, 32.0f}, [] { FAIL() << "no snapshot was requested"; });
    step();

    // Clearing the log ensures that the message found below comes from the read and not from the
    // refused requests.
    clearLog();
    EXPECT_TRUE(handler->getRenderedSprite().empty());
    EXPECT_TRUE(logContains("SnapshotHandler: no rendered snapshot to read", engine::LogLevel::Error));
}

TEST_F(SnapshotTest, CameraSettingsAreSavedOnceAndPutBack) {
    camera->cullingMask = 5u;
    handler->configureCameraParams();
    EXPECT_EQ(camera->backgroundColor, render::Color::black());
    EXPECT_EQ(camera->clearFlags, render::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->cullingMask, 0u);
    EXPECT_TRUE(camera->enabled());
    step();
    // A culling mask of 0 hides the red square, so its pixel shows the opaque black background.
    EXPECT_EQ(screenPixel(40, 24), (render::Rgba8{0, 0, 0, 255}));

    handler->configureCameraParams();  // the first saved settings stay
    // Had the second call saved again, this would bring back black and a mask of 0 instead of teal
    // and 5.
    handler->returnCameraParams();
    EXPECT_EQ(camera->backgroundColor, render::Color::fromBytes(kTeal.r, kTeal.g, kTeal.b));
    EXPECT_EQ(camera->cullingMask, 5u);
}

TEST_F(SnapshotTest, ReturningSettingsBeforeAnyWereSavedLeavesTheCameraAsItWas) {
    camera->cullingMask = 7u;
    handler->enableCamera(false);
    handler->returnCameraParams();
    EXPECT_EQ(camera->cullingMask, 7u);
    // The camera ends up enabled although nothing was saved and enableCamera(false) was called
    // just before.
    EXPECT_TRUE(camera->enabled());
    EXPECT_FALSE(handler->cachedParams().has_value());
}

}  // namespace
}  // namespace bw::test
