#include "support/map/town_fixture.h"

#include "board_scene/rendering/cloud_lock.h"
#include "platform/render/image.h"
#include "town/map/camera/iso_input.h"
#include "town/map/iso/isometric.h"
#include "town/map/render/cloud_lock_viewer.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// The pixels of a cloud's white puffs.
int cloudPixels(const render::Image& frame) {
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const render::Rgba8 pixel = frame.at(x, y);
            if (pixel.r > 225 && pixel.g > 225 && pixel.b > 235) ++count;
        }
    }
    return count;
}

class TownPictureTest : public test::TownFixture {};

// A new player's town: the first day's pins (the garden's among them), the cloud with its level-3 lock, the
// darkened corner and the fountain; then the same view once the cloud is opened.
TEST_F(TownPictureTest, TheNewPlayersTownAndTheTownAfterTheCloudOpens) {
    openTown(1);
    drawTown();
    // The view the drawing placed the camera in: the garden's task.
    const engine::Vector3 placed = input->getCameraPosition();
    const auto lookAtTheGarden = [&] {
        input->setCameraPosition(placed, false);
        step(2);
    };
    lookAtTheGarden();
    const render::Image before = drawnFrame();
    ASSERT_TRUE(before.savePng(shotPath("town_new_player.png")));

    atLevel(3);
    SerGroup& cloud = stateGroup("cloud_1");
    ASSERT_TRUE(cloud.cloudLockViewer);
    cloud.cloudLockViewer->cloudLockWidget->onLockClick();
    stepSeconds(0.6);
    lookAtTheGarden();
    const render::Image after = drawnFrame();
    ASSERT_TRUE(after.savePng(shotPath("town_cloud_opened.png")));
    EXPECT_GT(cloudPixels(before), cloudPixels(after) + 500) << "the cloud's puffs are gone";
}

}  // namespace
}  // namespace bw
