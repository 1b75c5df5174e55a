/*
 * Renders a three by three grid of iso boxes and checks, at chosen points, that the nearer box
 * covers the one behind it. The two box pictures are computed in code, saved to a temporary folder
 * and loaded as sprites, and each box is tinted by its cell so that a pixel's colour tells which
 * box it belongs to. The camera and the pixel lookup share the same constants, which lets a test
 * name a point in world units. Edges are drawn dark, so sample points must lie well inside a face.
 */
#include "platform/engine/game_object.h"
#include "platform/render/headless_backend.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_camera.h"
#include "platform/render/world_render_system.h"
#include "support/engine_fixture.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

namespace bw {
namespace {

constexpr int kScreen = 480;
constexpr float kHalfHeight = 3.3f;  // world units: 72.7 pixels per unit
// The height the camera looks at, and so the middle row of the picture; pixelAt subtracts it
// again.
constexpr float kCentreY = 1.9f;
// The boxes are one unit wide, so neighbours stand 0.75 apart on the ground and overlap only in
// the projection.
constexpr float kSpacing = 1.75f;
constexpr int kPixelsPerUnit = 64;

struct Point {
    float x;
    float y;
};

// Drops the projected depth, as the pictures need just the place on the screen.
Point project(engine::Vector3 iso) {
    const engine::Vector3 screen = Isometric::IsoToScreen(iso);
    return {screen.x, screen.y};
}

// Inside the convex quad a, b, c, d (either winding).
bool insideQuad(Point p, const std::array<Point, 4>& quad) {
    // The side of the first edge that the point is not exactly on; the later edges have to agree
    // with it, which is why either winding works.
    int sign = 0;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Point a = quad[i];
        const Point b = quad[(i + 1) % quad.size()];
        // Positive when the point is left of the edge from a to b. For the unit square and the
        // point (2, 0.5) the first edge gives 0.5 and the second -1, so the point is outside.
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const int side = cross > 0.0f ? 1 : (cross < 0.0f ? -1 : 0);
        // A point on an edge's line belongs to neither side and doesn't rule the quad out, so the
        // border counts as inside.
        if (side == 0) continue;
        if (sign != 0 && side != sign) return false;
        sign = side;
    }
    return true;
}

// The picture of an iso box of the size, centred on the projection of its centre: the top face and the two faces
// turned to the viewer (smallest x, smallest z) in greys, edges dark; its world size in `worldSize`.
render::Image boxPicture(engine::Vector3 size, render::Vec2& worldSize) {
    const float hx = size.x / 2.0f;
    const float hy = size.y / 2.0f;
    const float hz = size.z / 2.0f;
    // The box is centred on the origin, so its rightmost ground corner and its far top corner give
    // half the picture's width and height.
    const float halfWidth = project({hx, 0.0f, -hz}).x;
    const float halfHeight = project({hx, hy, hz}).y;
    worldSize = {2.0f * halfWidth, 2.0f * halfHeight};
    const int width = static_cast<int>(std::ceil(worldSize.x * kPixelsPerUnit));
    const int height = static_cast<int>(std::ceil(worldSize.y * kPixelsPerUnit));
    // The corners go around the face in order. Crossing them over would break the test for a
    // convex quad.
    const std::array<Point, 4> top{project({-hx, hy, -hz}), project({hx, hy, -hz}), project({hx, hy, hz}),
                                   project({-hx, hy, hz})};
    const std::array<Point, 4> left{project({-hx, -hy, -hz}), project({-hx, hy, -hz}), project({-hx, hy, hz}),
                                    project({-hx, -hy, hz})};
    const std::array<Point, 4> right{project({-hx, -hy, -hz}), project({hx, -hy, -hz}), project({hx, hy, -hz}),
                                     project({-hx, hy, -hz})};
    // Finds the face at a pixel's centre: 1 for the top, 2 for the left, 3 for the right, 0 for
    // none. It divides by the real pixel count and not by the density, because that count was
    // rounded up and the picture must still span the exact world size. Pixels beyond the border
    // are valid input too.
    const auto faceAt = [&](int px, int py) {
        const Point p{(static_cast<float>(px) + 0.5f) * worldSize.x / static_cast<float>(width) - halfWidth,
                      halfHeight - (static_cast<float>(py) + 0.5f) * worldSize.y / static_cast<float>(height)};
        if (insideQuad(p, top)) return 1;
        if (insideQuad(p, left)) return 2;
        if (insideQuad(p, right)) return 3;
        return 0;
    };
    // Indexed by the face number, with the transparent entry for no face. The top's 240 is
    // repeated in topFace and has to change along with it.
    constexpr std::array<render::Rgba8, 4> shades{
        {{0, 0, 0, 0}, {240, 240, 240, 255}, {190, 190, 190, 255}, {140, 140, 140, 255}}};
    render::Image image(width, height);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            const int face = faceAt(px, py);
            if (face == 0) continue;
            // A pixel is an edge when one of its four neighbours lies on another face or on none.
            // Both sides of a shared edge qualify, so the line between two faces is two pixels
            // wide.
            const bool edge = faceAt(px + 1, py) != face || faceAt(px, py + 1) != face || faceAt(px - 1, py) != face ||
                              faceAt(px, py - 1) != face;
            image.set(px, py, edge ? render::Rgba8{50, 50, 60, 255} : shades[face]);
        }
    }
    return image;
}

class IsoScenePictureTest : public test::EngineFixture {
protected:
    IsoScenePictureTest() : spriteRoot_(makeSpriteRoot()) {
        // Also fills in the sprite's world size, which addBox needs later.
        writeBox("iso_box_low", {1.0f, 1.0f, 1.0f}, lowSize_);
        writeBox("iso_box_high", {1.0f, 2.0f, 1.0f}, highSize_);
        render::RendererOptions options;
        options.spriteRoot = spriteRoot_;
        renderer_.emplace(std::make_unique<render::HeadlessBackend>(kScreen, kScreen), options);
        system_.emplace(engine(), *renderer_, render::WorldFrameEnd::FlushAndPresent);
        auto* camera = engine::GameObject::create("camera")->addComponent<render::WorldCamera>();
        // Puts the camera at the height pixelAt assumes, with x at 0 in the middle of the picture.
        camera->transform().setLocalPosition({0.0f, kCentreY, -10.0f});
        camera->setOrthographicSize(kHalfHeight);
        camera->backgroundColor = render::Color::fromBytes(70, 110, 70);
    }

    // Takes things down from user to used: the system, the engine's objects, the renderer, and
    // then the folder with its sprites.
    void TearDown() override {
        system_.reset();
        test::EngineFixture::TearDown();
        renderer_.reset();
        std::filesystem::remove_all(spriteRoot_);
    }

    // Static because it runs in the constructor's initialiser list, before the members after the
    // folder exist.
    static std::filesystem::path makeSpriteRoot() {
        std::random_device seed;
        auto root = std::filesystem::temp_directory_path() / fmt::format("bw_iso_scene_{:08x}", seed());
        std::filesystem::create_directories(root);
        return root;
    }

    // A failed ASSERT returns from this helper alone. The macro can't stand in a constructor
    // directly, as it needs a function returning void.
    void writeBox(const std::string& name, engine::Vector3 size, render::Vec2& worldSize) {
        ASSERT_TRUE(boxPicture(size, worldSize).savePng(spriteRoot_ / (name + ".png")));
    }

    // A box on the ground at grid cell (i, j), tall on the even cells, tinted by its cell.
    void addBox(int i, int j) {
        // Five of the nine cells are tall, among them the diagonal (0, 0), (1, 1), (2, 2) that the
        // test looks along.
        const bool tall = (i + j) % 2 == 0;
        engine::GameObject* object = engine::GameObject::create(fmt::format("box_{}_{}", i, j));
        auto* sprite = object->addComponent<render::SpriteRenderer>();
        sprite->spriteName = tall ? "iso_box_high" : "iso_box_low";
        sprite->size = tall ? highSize_ : lowSize_;
        sprite->color = tint(i, j);
        auto* iso = object->addComponent<IsoTransform>();
        iso->sprite = sprite;
        const engine::Vector3 size{1.0f, tall ? 2.0f : 1.0f, 1.0f};
        // The position is the box's centre, so half its height puts it on the ground. Cell (1, 2)
        // is low and lands at (1.75, 0.5, 3.5).
        iso->setInitialPositionAndSize(
            {static_cast<float>(i) * kSpacing, size.y / 2.0f, static_cast<float>(j) * kSpacing}, size);
    }

    static render::Color tint(int i, int j) {
        static constexpr std::array<std::array<std::uint8_t, 3>, 9> colors{{{230, 90, 80},
                                                                            {240, 170, 60},
                                                                            {230, 220, 90},
                                                                            {120, 200, 90},
                                                                            {80, 190, 200},
                                                                            {90, 130, 230},
                                                                            {160, 110, 220},
                                                                            {220, 120, 190},
                                                                            {200, 200, 200}}};
        // Nine colours for nine cells, so i and j must stay within 0 to 2. Cell (1, 2) takes entry
        // 5.
        const auto& c = colors[static_cast<std::size_t>(i * 3 + j)];
        return render::Color::fromBytes(c[0], c[1], c[2]);
    }

    // The picture's pixel at a screen-space point of the map.
    render::Rgba8 pixelAt(const render::Image& frame, Point world) const {
        // The orthographic size is half the visible height, so 480 pixels cover 6.6 units.
        const float pixelsPerUnit = static_cast<float>(kScreen) / (2.0f * kHalfHeight);
        const int x = static_cast<int>(std::floor(kScreen / 2.0f + world.x * pixelsPerUnit));
        // The row is flipped, as rows count downwards. The point (0, 1.8) lies 0.1 under the
        // middle and gives column 240, row 247.
        const int y = static_cast<int>(std::floor(kScreen / 2.0f - (world.y - kCentreY) * pixelsPerUnit));
        return frame.at(x, y);
    }

    // The colour of a top face in the box's tint.
    static render::Rgba8 topFace(int i, int j) {
        const render::Color c = tint(i, j);
        // The sprite's tint multiplies the picture's grey of 240: a tint of 230 is 230 / 255 and
        // gives 216.
        const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(value * 240.0f)); };
        return {channel(c.r), channel(c.g), channel(c.b), 255};
    }

    // Leaves room for rounding when the tint is multiplied and stored in eight bits. The
    // differences are taken as int, so they may be negative.
    static bool near(render::Rgba8 a, render::Rgba8 b) {
        return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
    }

    std::filesystem::path spriteRoot_;
    render::Vec2 lowSize_;
    render::Vec2 highSize_;
    // Declared before the system that refers to it, so the system would also be destroyed first
    // without TearDown.
    std::optional<render::Renderer> renderer_;
    std::optional<render::WorldRenderSystem> system_;
};

TEST_F(IsoScenePictureTest, NearerBoxesCoverFartherOnes) {
    // Made far to near, so that creation order would draw the farthest box on top.
    for (int i = 2; i >= 0; --i) {
        // Cell (2, 2) is created first and (0, 0) last.
        for (int j = 2; j >= 0; --j) addBox(i, j);
    }
    // The boxes are sorted and drawn in this one frame, which is the one read back below.
    step();
    const render::Image frame = renderer_->readPixels();
    const char* shotDir = std::getenv("BW_MAP_SHOT_DIR");
    ASSERT_TRUE(frame.savePng((shotDir ? std::filesystem::path(shotDir) : spriteRoot_) / "iso_scene.png"));

    // Where the near tall box (0, 0) overlaps the tall box (1, 1) behind it, the near box's top shows.
    EXPECT_TRUE(near(pixelAt(frame, {0.0f, 1.8f}), topFace(0, 0)));
    // Above it, (1, 1) in turn covers the tall box (2, 2).
    EXPECT_TRUE(near(pixelAt(frame, {0.0f, 3.0f}), topFace(1, 1)));
    // Short (0, 1) before short (1, 2).
    EXPECT_TRUE(near(pixelAt(frame, {-1.237f, 1.7f}), topFace(0, 1)));
    // The same column further up, beyond the reach of (0, 1), so the box behind it must show in
    // its own colour.
    EXPECT_TRUE(near(pixelAt(frame, {-1.237f, 2.6f}), topFace(1, 2)));
}

}  // namespace
}  // namespace bw
