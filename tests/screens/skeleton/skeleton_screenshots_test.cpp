/*
 * Draws the sample skeleton without a window, once as a UI widget and once as a map object, saves
 * each frame as a PNG and judges it by its pixels. look() turns an image into counts, mean rows
 * and edges, which the tests compare instead of matching whole pictures. The game's time is
 * frozen, and each shot moves the clip on to an exact frame, so the result doesn't depend on how
 * long a step takes. Appear frames must grow, and the arrow must stand above the body.
 */
#include "platform/anim/mesh_skeleton_renderer.h"
#include "platform/anim/skeleton_file.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/render/world_camera.h"
#include "platform/render/world_render_system.h"
#include "platform/ui/mesh_widget.h"
#include "screens/skeleton/ui_skeleton.h"
#include "support/engine_fixture.h"
#include "support/ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>

namespace bw {
namespace {

using anim::SkeletonClip;

const std::filesystem::path kData = std::filesystem::path(BW_SOURCE_DIR) / "data";

// Pictures go to the folder named by BW_UI_SHOT_DIR, or to the system's temporary folder when the
// variable isn't set.
std::filesystem::path shot(const std::string& name) {
    const char* dir = std::getenv("BW_UI_SHOT_DIR");
    return (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / name;
}

// What a frame shows of the sample: pixels of its body (teal), its arrow (yellow) and anything not `background`.
struct Seen {
    int drawn = 0;
    int drawnOutside = 0;
    float arrowY = 0.0f;  // mean screen row, y down
    float bodyY = 0.0f;
    int arrow = 0;
    int body = 0;
    // The limits start reversed, so the first drawn pixel sets them all. With nothing drawn they
    // keep these values and mean nothing.
    float minX = 1e9f, maxX = -1e9f, maxY = -1e9f;
};

// The ranges for red, above 150 here and below 90 in isBody, don't overlap, so no pixel counts as
// both.
bool isArrow(render::Rgba8 c) {
    return c.r > 150 && c.g > 120 && c.b < 120;
}
bool isBody(render::Rgba8 c) {
    return c.r < 90 && c.g > 90 && c.b > 80;
}

// Adds up the differences of the three colour channels and leaves out alpha. Differences of 3, 4
// and 4 make 11 and still match; 4, 4 and 4 make 12 and don't.
bool near(render::Rgba8 c, render::Rgba8 other) {
    return std::abs(c.r - other.r) + std::abs(c.g - other.g) + std::abs(c.b - other.b) < 12;
}

// Pixels inside the box that are not `background`, and pixels outside it that are none of `around`.
Seen look(const render::Image& image, render::Rgba8 background, int left, int top, int right, int bottom,
          std::vector<render::Rgba8> around = {}) {
    Seen seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const render::Rgba8 c = image.at(x, y);
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            if (!inside) {
                // With an empty `around`, none_of is true for every pixel, so everything outside
                // the box would count as drawn there.
                if (std::ranges::none_of(around, [c](render::Rgba8 a) { return near(c, a); })) ++seen.drawnOutside;
                continue;
            }
            if (near(c, background)) continue;
            ++seen.drawn;
            seen.minX = std::min(seen.minX, static_cast<float>(x));
            seen.maxX = std::max(seen.maxX, static_cast<float>(x));
            seen.maxY = std::max(seen.maxY, static_cast<float>(y));
            // Rows are summed here and divided by the pixel counts after the loop.
            if (isArrow(c)) seen.arrowY += static_cast<float>(y), ++seen.arrow;
            if (isBody(c)) seen.bodyY += static_cast<float>(y), ++seen.body;
        }
    // Without arrow pixels the mean stays 0, which avoids dividing by zero but isn't a real row;
    // hence the checks on the counts before the rows are compared.
    if (seen.arrow) seen.arrowY /= static_cast<float>(seen.arrow);
    if (seen.body) seen.bodyY /= static_cast<float>(seen.body);
    return seen;
}

// Expects the frames in playing order and at least one of them. Neighbours may be equal, but the
// last has to cover more than three times the first: after 100 pixels, at least 301.
void expectUprightAndGrowing(const std::vector<Seen>& appear) {
    for (std::size_t i = 1; i < appear.size(); ++i)
        EXPECT_GE(appear[i].drawn, appear[i - 1].drawn) << "frame step " << i;
    EXPECT_GT(appear.back().drawn, 3 * appear.front().drawn);
    const Seen& last = appear.back();
    ASSERT_GT(last.arrow, 20);
    ASSERT_GT(last.body, 20);
    EXPECT_LT(last.arrowY, last.bodyY) << "the arrow stands above the body";
}

// Kept in ascending order, because the widget test plays forward by the difference between
// neighbours.
constexpr int kAppearFrames[] = {0, 6, 12, 18, 23};
constexpr int kIdleFrames[] = {12, 36};

// The widget in a framed rectangle of the UI.
class UISkeletonScreenshotTest : public test::UiTest {
protected:
    UISkeletonScreenshotTest() {
        // The UI draws from the test's own sprite folder, so the atlas has to be copied there
        // before a clip is played.
        std::filesystem::create_directories(spriteRoot() / "skeletons");
        std::filesystem::copy_file(kData / "skeletons" / "sample_atlas.png",
                                   spriteRoot() / "skeletons" / "sample_atlas.png");
        engine::GameObject& frameObject = child("frame", {0.0f, 0.0f});
        auto* frame = frameObject.addComponent<ui::MeshWidget>();
        // 16 units larger than the inner rectangle each way, which leaves a border of 8 on every
        // side: half widths are 158 and 150.
        frame->setSize(kFrameW + 16, kFrameH + 16);
        const float w = (kFrameW + 16) / 2.0f, h = (kFrameH + 16) / 2.0f;
        frame->setQuads({ui::MeshQuad{{render::Vec2{-w, -h}, {-w, h}, {w, h}, {w, -h}}}});
        frame->setColor(kFrameColor);
        engine::GameObject& inner = child("inner", {0.0f, 0.0f});
        auto* fill = inner.addComponent<ui::MeshWidget>();
        const float iw = kFrameW / 2.0f, ih = kFrameH / 2.0f;
        fill->setQuads({ui::MeshQuad{{render::Vec2{-iw, -ih}, {-iw, ih}, {iw, ih}, {iw, -ih}}}});
        fill->setColor(kInside);
        fill->setDepth(1);
        // Lies above the frame and the fill by its depth of 2 and is exactly as large as the fill,
        // so a pixel beyond the fill means that the skeleton left its widget.
        widget = child("skeleton", {0.0f, 0.0f}).addComponent<UISkeleton>();
        widget->setSize(kFrameW, kFrameH);
        widget->setDepth(2);
    }
    // Both stores are shared by the whole process; emptying them keeps one test's skeletons, such
    // as the altered "flat", out of the next.
    ~UISkeletonScreenshotTest() override {
        anim::SkeletonFiles::instance().clear();
        UISkeletonCacheStorage::Instance().clear();
    }
    Seen shoot(const std::string& name) {
        const render::Image image = drawnFrame();
        EXPECT_TRUE(image.savePng(shot(name)));
        // UI coordinates have y up and the image has y down, so the top left corner is the one
        // with positive y. The inner colour is also allowed outside the box, because the box is
        // drawn in by a pixel and leaves a strip of the fill around it.
        const render::Vec2 a = toScreen({-kFrameW / 2.0f, kFrameH / 2.0f});
        const render::Vec2 b = toScreen({kFrameW / 2.0f, -kFrameH / 2.0f});
        // One pixel in from the inner rectangle's edges, which blend with the frame.
        return look(image, render::Rgba8::from(kInside), static_cast<int>(a.x) + 1, static_cast<int>(a.y) + 1,
                    static_cast<int>(b.x) - 1, static_cast<int>(b.y) - 1,
                    {kBackground, render::Rgba8::from(kFrameColor), render::Rgba8::from(kInside)});
    }

    static constexpr int kFrameW = 300;
    static constexpr int kFrameH = 360;
    static constexpr render::Color kFrameColor = render::Color::fromBytes(120, 90, 60);
    static constexpr render::Color kInside = render::Color::fromBytes(235, 230, 220);
    UISkeleton* widget = nullptr;
};

TEST_F(UISkeletonScreenshotTest, TheWidgetShowsAppearAndIdleInsideItsFrame) {
    // Frames move only as the test says.
    engine().time().setTimeScale(0.0f);
    std::vector<Seen> appear;
    widget->lazyPlay({"sample", "appear"}, nullptr);
    int at = 0;
    for (const int frame : kAppearFrames) {
        // Advances by the distance from the last frame, not from the start: going from 18 to 23
        // passes 5 frame times.
        widget->onEveryUpdate(static_cast<float>(frame - at) * UISkeleton::FRAME_TIME, 0.0f);
        at = frame;
        ASSERT_EQ(widget->frame(), frame);
        appear.push_back(shoot(fmt::format("widget_appear_{:02}.png", frame)));
        EXPECT_EQ(appear.back().drawnOutside, 0) << "frame " << frame;
    }
    expectUprightAndGrowing(appear);
    widget->init();
    widget->lazyPlayInfiniteClip({"sample", "idle"});
    // The idle clip starts from its own beginning, so the count of frames starts again too.
    at = 0;
    for (const int frame : kIdleFrames) {
        widget->onEveryUpdate(static_cast<float>(frame - at) * UISkeleton::FRAME_TIME, 0.0f);
        at = frame;
        const Seen idle = shoot(fmt::format("widget_idle_{:02}.png", frame));
        EXPECT_EQ(idle.drawnOutside, 0);
        EXPECT_LT(idle.arrowY, idle.bodyY);
    }
}

TEST_F(UISkeletonScreenshotTest, AnEmptyCanvasLogsAndShowsNothing) {
    std::shared_ptr<anim::SkeletonFile> flat = anim::SkeletonFiles::load(kData, "sample");
    ASSERT_NE(flat, nullptr);
    // Under a name of its own the altered skeleton can be added and played without standing in for
    // "sample".
    flat->name = "flat";
    flat->skeletonData->armatures[0].canvas = {0.0f, 0.0f, 0.0f, 0.0f};
    anim::SkeletonFiles::instance().add(flat);
    widget->lazyPlayInfiniteClip({"flat", "idle"});
    const Seen seen = shoot("widget_empty_canvas.png");
    EXPECT_EQ(seen.drawn, 0);
    EXPECT_TRUE(logContains("canvas is empty", engine::LogLevel::Warning));
}

// The mesh renderer of a map object at (3, 2), 0.01 world units per armature unit, under a world camera.
class MeshSkeletonScreenshotTest : public test::EngineFixture {
protected:
    MeshSkeletonScreenshotTest() {
        render::RendererOptions options;
        options.spriteRoot = kData;
        renderer_ =
            std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(kSide, kSide), options);
        // Works on the engine and the renderer it is given, which is why TearDown drops it before
        // the engine goes down.
        system_.emplace(engine(), *renderer_, render::WorldFrameEnd::FlushAndPresent);
        engine::GameObject* cameraObject = engine::GameObject::create("camera");
        cameraObject->transform().setLocalPosition({3.0f, 3.0f, -10.0f});
        camera = cameraObject->addComponent<render::WorldCamera>();
        camera->setOrthographicSize(1.6f);
        camera->backgroundColor = render::Color::fromBytes(kBackground.r, kBackground.g, kBackground.b);
        engine::GameObject* object = engine::GameObject::create("appearing");
        object->transform().setLocalPosition({3.0f, 2.0f, 0.0f});
        mesh = object->addComponent<anim::MeshSkeletonRenderer>();
        mesh->width = mesh->height = 0.01f;
    }
    void TearDown() override {
        system_.reset();
        EngineFixture::TearDown();
        anim::SkeletonFiles::instance().clear();
    }
    // Poses the running clip at `frame` and draws.
    Seen shoot(int frame, const std::string& name) {
        // Moves the clip by the difference between the wanted time and the current one. Frame 6 is
        // 6 / 24 = 0.25 s, so a clip already at 0.05 s advances by 0.2.
        const float now = mesh->armature()->animation().lastAnimationState()->currentTime();
        mesh->armature()->runtime()->clock().advanceTime(static_cast<float>(frame) / 24.0f - now);
        step();
        const render::Image image = renderer_->readPixels();
        EXPECT_TRUE(image.savePng(shot(name)));
        // The box is the whole image, so nothing can count as outside and no surrounding colours
        // are needed.
        return look(image, kBackground, 0, 0, kSide, kSide);
    }
    render::Vec2 toScreen(render::Vec2 world) const { return camera->projection({kSide, kSide}).worldToScreen(world); }

    static constexpr int kSide = 240;
    static constexpr render::Rgba8 kBackground{40, 60, 50, 255};
    std::unique_ptr<render::Renderer> renderer_;
    std::optional<render::WorldRenderSystem> system_;
    render::WorldCamera* camera = nullptr;
    anim::MeshSkeletonRenderer* mesh = nullptr;
};

TEST_F(MeshSkeletonScreenshotTest, TheMapObjectShowsAppearAndIdleWhereItStands) {
    mesh->lazyPlay({"sample", "appear"}, nullptr);
    // Lets the clip start before time is frozen. The time that passes meanwhile does no harm, as
    // shoot() allows for the clip's current position.
    step(2);
    engine().time().setTimeScale(0.0f);
    std::vector<Seen> appear;
    for (const int frame : kAppearFrames) appear.push_back(shoot(frame, fmt::format("mesh_appear_{:02}.png", frame)));
    expectUprightAndGrowing(appear);
    const Seen& last = appear.back();
    const render::Vec2 feet = toScreen({3.0f, 2.0f});
    EXPECT_NEAR((last.minX + last.maxX) / 2.0f, feet.x, 3.0f) << "centred on the object's x";
    // 0.16 world units at 0.01 per armature unit are 16 armature units below the object's origin.
    // The y coordinate is turned into a screen row, where the lowest drawn pixel has the largest
    // value.
    EXPECT_NEAR(last.maxY, toScreen({3.0f, 2.0f - 0.16f}).y, 4.0f) << "the shadow's bottom under the object";
    mesh->lazyPlayInfiniteClip({"sample", "idle"});
    step();
    for (const int frame : kIdleFrames) {
        const Seen idle = shoot(frame, fmt::format("mesh_idle_{:02}.png", frame));
        EXPECT_LT(idle.arrowY, idle.bodyY);
    }
}

}  // namespace
}  // namespace bw
