/*
 * Renders a small town without a window and checks the colours in the resulting frames. Pictures
 * of iso boxes are drawn in code and saved as sprites in a temporary folder, which the renderer
 * then loads by name. Ground tiles and fences are baked into one backing, while the houses are
 * live objects that have to sort between the baked fence rows. The camera is driven through its
 * input component, and each shot sets a zoom, steps one frame and reads the pixels back.
 */
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/headless_backend.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_camera.h"
#include "platform/render/world_render_system.h"
#include "support/engine_fixture.h"
#include "town/map/baking/iso_backing.h"
#include "town/map/camera/iso_input.h"
#include "town/map/iso/heuristic_sorting.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

namespace bw {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// The density of the generated sprite pictures, not of the screen, whose scale follows the zoom.
constexpr int kPixelsPerUnit = 48;
constexpr int kField = 16;  // tiles per side

using engine::Vector3;

// The screen size of a projected iso box: width from its ground corners, height from its top and bottom.
render::Vec2 projectedSize(Vector3 size) {
    // The box is centred on the origin, so one outermost corner gives half the extent and doubling
    // it gives the whole.
    const Vector3 a = Isometric::IsoToScreen({size.x / 2, 0, -size.z / 2});
    const Vector3 top = Isometric::IsoToScreen({size.x / 2, size.y / 2, size.z / 2});
    return {2.0f * std::abs(a.x), 2.0f * std::abs(top.y)};
}

// A picture of an iso box of `size`: the top face in `top`, the two faces turned to the viewer darker,
// transparent elsewhere.
render::Image boxPicture(Vector3 size, render::Rgba8 top) {
    const render::Vec2 world = projectedSize(size);
    const int width = static_cast<int>(std::ceil(world.x * kPixelsPerUnit));
    // At least one row, so that a very thin box still gives a valid image.
    const int height = std::max(1, static_cast<int>(std::ceil(world.y * kPixelsPerUnit)));
    render::Image image(width, height);
    const float hy = size.y / 2;
    const Vector3 topCentre = Isometric::IsoToScreen({0, hy, 0});
    // Half the height of the ground outline alone, without the box's own height. The small minimum
    // keeps the division below from dividing by zero.
    const float topHalfHeight = std::max(1e-4f, projectedSize({size.x, 0, size.z}).y / 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Takes the pixel's centre, measured from the middle of the picture in world units.
            // Rows count downwards while y points up, so row 0 lies half a pixel, 1/96 of a unit,
            // under the top edge.
            const float px = (static_cast<float>(x) + 0.5f) / kPixelsPerUnit - world.x / 2;
            const float py = world.y / 2 - (static_cast<float>(y) + 0.5f) / kPixelsPerUnit;
            // A diamond for the top face, the two front faces below it.
            const float dx = std::abs(px) / (world.x / 2);
            // Both distances are fractions of the half extents, so the diamond is where they add
            // up to at most 1.
            const float dy = std::abs(py - topCentre.y) / topHalfHeight;
            if (dx + dy <= 1.0f) {
                // The lower outline starts at the bottom corner in the middle and rises by the
                // diamond's half height towards the sides. Flat boxes have no front faces and skip
                // this branch.
                image.set(x, y, top);
            } else if (size.y > 0.0f && py < topCentre.y && dx <= 1.0f && py > -world.y / 2 + topHalfHeight * dx) {
                // The left face is lighter than the right one. A house top with red 210 becomes
                // 164 on the left and 123 on the right, so an exact match on the top colour
                // doesn't count the sides.
                const std::uint8_t shade = px < 0 ? 200 : 150;
                image.set(
                    x, y,
                    {static_cast<std::uint8_t>(top.r * shade / 255), static_cast<std::uint8_t>(top.g * shade / 255),
                     static_cast<std::uint8_t>(top.b * shade / 255), 255});
            }
        }
    }
    return image;
}

class BakedScenePictureTest : public test::EngineFixture {
protected:
    // The random suffix gives each fixture its own folder, so that runs side by side don't
    // overwrite or delete each other's pictures. The pictures are written before the renderer that
    // loads them exists.
    BakedScenePictureTest()
        : root_(std::filesystem::temp_directory_path() / fmt::format("bw_baked_scene_{:08x}", std::random_device{}())) {
        std::filesystem::create_directories(root_);
        boxPicture({1, 0, 1}, {110, 170, 90, 255}).savePng(root_ / "grass_a.png");
        boxPicture({1, 0, 1}, {100, 160, 80, 255}).savePng(root_ / "grass_b.png");
        boxPicture({1, 0.3f, 0.2f}, {160, 120, 70, 255}).savePng(root_ / "fence.png");
        boxPicture({2, 2, 2}, {210, 90, 80, 255}).savePng(root_ / "house.png");
        render::RendererOptions options;
        options.spriteRoot = root_;
        renderer_.emplace(std::make_unique<render::HeadlessBackend>(kWidth, kHeight), options);
        system_.emplace(engine(), *renderer_, render::WorldFrameEnd::FlushAndPresent);
        auto* cameraObject = engine::GameObject::create("map camera");
        // The same colour that the test rejects at the middle of the screen, so change both
        // together.
        cameraObject->addComponent<render::WorldCamera>()->backgroundColor = render::Color::fromBytes(60, 90, 120);
        input_ = cameraObject->addComponent<IsoInput>();
        // A fixed screen and frame time take the place of the real device, so the picture doesn't
        // depend on the machine's speed.
        input_->setEnvironment([] {
            IsoInput::Environment frame;
            frame.screen = {kWidth, kHeight};
            frame.safeArea = {60.0f, 0.0f, 420.0f, 960.0f};
            frame.deltaTime = 1.0f / 60.0f;
            return frame;
        });
        backing_ = engine::GameObject::create("baked ground")->addComponent<IsoBacking>();
    }

    // The order matters: the render system refers to both the engine and the renderer and goes
    // first, then the engine's objects while the renderer with their sprites still exists, then
    // the renderer. The folder it reads from goes last.
    void TearDown() override {
        system_.reset();
        test::EngineFixture::TearDown();
        renderer_.reset();
        std::filesystem::remove_all(root_);
    }

    void bake(const char* name, Vector3 position, Vector3 size, float depthShift = 0.0f) {
        const Vector3 screen = Isometric::IsoToScreen(position);
        // Uses the same anchor as the live houses, so that baked and live depths can be compared.
        // A positive shift moves the sprite further back.
        const float depth = HeuristicSorting::getZCoordinate({0.5f, 0.0f, 0.5f}, size, position) + depthShift;
        backing_->bakeSprite(BakeSprite::quad(renderer_->sprites().sprite(name), projectedSize(size)), screen.x,
                             screen.y, depth, false, false);
    }
    // Adds a live object, which keeps its own node and is sorted by its iso transform instead of a
    // depth worked out here.
    void addHouse(Vector3 position) {
        engine::GameObject* object = engine::GameObject::create("house");
        auto* sprite = object->addComponent<render::SpriteRenderer>();
        sprite->spriteName = "house";
        sprite->size = projectedSize({2, 2, 2});
        auto* iso = object->addComponent<IsoTransform>();
        iso->sortingAnchor = {0.5f, 0.0f, 0.5f};
        iso->sprite = sprite;
        iso->setInitialPositionAndSize(position, {2, 2, 2});
    }

    void buildTown() {
        // Ground behind everything; fence rows baked at their own depths, houses live between them.
        for (int i = 0; i < kField; ++i) {
            for (int j = 0; j < kField; ++j) {
                // The two greens alternate like a chessboard. The shift of 1000 is far larger than
                // the depth differences within the field, so no tile can come in front of a fence
                // or house.
                bake((i + j) % 2 ? "grass_a" : "grass_b", {static_cast<float>(i), 0, static_cast<float>(j)}, {1, 0, 1},
                     1000.0f);
            }
        }
        for (int row : {4, 8, 12}) {
            // The centre's height is half the fence's height, which puts its foot on the ground;
            // the houses, two units tall, have their centre at 1 for the same reason.
            for (int i = 2; i < 14; ++i)
                bake("fence", {static_cast<float>(i), 0.15f, static_cast<float>(row)}, {1, 0.3f, 0.2f});
        }
        for (int i : {3, 6, 9, 12}) {
            // House rows 6 and 10 fall between the fence rows 4, 8 and 12, so a house has a baked
            // fence on either side of it in depth.
            for (int row : {6, 10}) addHouse({static_cast<float>(i), 1.0f, static_cast<float>(row)});
        }
        // Comes after the last bake call, once the whole ground is in the backing.
        backing_->finishBaking();
        std::vector<SerCameraBorderInfo> borders(4);
        const std::pair<CameraBorder, Vector3> sides[] = {{CameraBorder::Top, {0, 40, 0}},
                                                          {CameraBorder::Bottom, {0, -40, 0}},
                                                          {CameraBorder::Left, {-40, 0, 0}},
                                                          {CameraBorder::Right, {40, 0, 0}}};
        for (std::size_t i = 0; i < 4; ++i) {
            borders[i].type = sides[i].first;
            // The limits are chosen on the screen plane, 40 units from the origin, and converted
            // because borders are stored as iso positions.
            borders[i].position = Isometric::ScreenToIso(sides[i].second);
            // Matches the day set below, so the borders apply from the first frame.
            borders[i].minDay = 1;
        }
        input_->setCameraBorders(borders);
        input_->setCameraPosition(Isometric::IsoToScreen({8, 0, 8}), false);
        input_->setDay(1);
    }

    // The zoom has to be set before the step, as the pixels read back are those of the last drawn
    // frame.
    render::Image shoot(float zoom, const char* name) {
        input_->setZoomLevel(zoom, false);
        step();
        const render::Image frame = renderer_->readPixels();
        // With the variable set, the pictures are kept in that folder for viewing; otherwise they
        // go to the temporary folder and vanish with it.
        const char* shotDir = std::getenv("BW_MAP_SHOT_DIR");
        EXPECT_TRUE(frame.savePng((shotDir ? std::filesystem::path(shotDir) : root_) / name));
        return frame;
    }

    std::filesystem::path root_;
    // Optional so that it can be created after the pictures are written and destroyed at a chosen
    // point in TearDown.
    std::optional<render::Renderer> renderer_;
    std::optional<render::WorldRenderSystem> system_;
    IsoInput* input_ = nullptr;
    IsoBacking* backing_ = nullptr;
};

TEST_F(BakedScenePictureTest, TheBakedGroundShowsWithLiveHousesBetweenItsFencesAtBothZoomEnds) {
    buildTown();
    for (const auto& [zoom, name] :
         {std::pair{0.0f, "baked_scene_zoom0.png"}, std::pair{1.0f, "baked_scene_zoom1.png"}}) {
        SCOPED_TRACE(name);
        const render::Image frame = shoot(zoom, name);
        // The middle of the screen is the town: ground or houses, not the background.
        const render::Rgba8 centre = frame.at(kWidth / 2, kHeight / 2);
        EXPECT_NE(centre, (render::Rgba8{60, 90, 120, 255}));
        // Ground, fences and houses each show somewhere.
        int grass = 0, house = 0, fence = 0;
        // Every third pixel in both directions is enough to count colours, and it keeps the loop
        // short.
        for (int y = 0; y < kHeight; y += 3) {
            for (int x = 0; x < kWidth; x += 3) {
                const render::Rgba8 p = frame.at(x, y);
                // Holds for both greens, (110, 170, 90) and (100, 160, 80), but not for the
                // background, whose green is 90.
                grass += p.g > 150 && p.r < 120;
                house += p.r == 210 && p.g == 90;
                fence += p.r == 160 && p.g == 120;
            }
        }
        // The minimums are low on purpose: they show that each kind is visible at both zooms
        // without fixing how much of it is.
        EXPECT_GT(grass, 100);
        EXPECT_GT(house, 20);
        EXPECT_GT(fence, 5);
    }
    // The baked sprites and the houses share one atlas: the batches stay few.
    EXPECT_LT(renderer_->lastFrameStats().drawCalls, 10u) << renderer_->lastFrameStats().commands;
}

}  // namespace
}  // namespace bw
