/*
 * Drives skeleton widgets in a test engine and checks the path from a clip to its cached frames,
 * from elapsed time to a frame number, and from a play request to its end callback. Time moves
 * either by stepping the whole engine or by handing seconds straight to onEveryUpdate(). Drawing
 * matters too, since a widget with hideIfOffScreen changes its visibility when it is drawn.
 * Skeleton files and cached frames live in shared singletons, which the fixture empties after a
 * test.
 */
#include "screens/skeleton/ui_skeleton.h"
#include "platform/anim/runtime/pool.h"
#include "platform/engine/game_object.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "screens/skeleton/ui_skeleton_autoplay.h"
#include "support/anim/anim_test_files.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace bw {
namespace {

using anim::SkeletonClip;

// At 24 frames a second this clip's 24 frames last 1 s and kIdle's 48 last 2 s. The waiting times
// in the tests below depend on these lengths.
const SkeletonClip kAppear{"sample", "appear"};
const SkeletonClip kIdle{"sample", "idle"};

class UISkeletonTest : public test::EngineFixture {
protected:
    // Both singletons outlive the fixture. Without the clearing, the next test would find armature
    // data and frames already cached, which would spoil the pool count in the armature test.
    ~UISkeletonTest() override {
        anim::SkeletonFiles::instance().clear();
        UISkeletonCacheStorage::Instance().clear();
    }
    UISkeleton& widget(const char* name = "skeleton") {
        return *engine::GameObject::create(name)->addComponent<UISkeleton>();
    }
    // The callback holds a reference, so the counted int must live as long as a widget can still
    // call back.
    std::function<void()> counter(int& count) {
        return [&count] { ++count; };
    }
};

TEST_F(UISkeletonTest, ClipsAreCachedAtTwentyFourFramesASecond) {
    test::addFile("short", test::oneSlotExport("short", 0), "short");
    struct Case {
        SkeletonClip clip;
        int frames;
    };
    for (const Case& c : {Case{kAppear, 24}, Case{kIdle, 48}, Case{{"short", "blink"}, 0}, Case{{"fx", "shine"}, 12},
                          Case{{"fx", "dust"}, 10}}) {
        SCOPED_TRACE(c.clip.clipName);
        UISkeleton& w = widget();
        w.setClip(c.clip);
        EXPECT_EQ(w.totalFrames(), c.frames);
    }
    UISkeleton& w = widget();
    int calls = 0;
    w.lazyPlay({"short", "blink"}, counter(calls));
    EXPECT_EQ(calls, 1) << "a clip without frames ends at once";
    EXPECT_FALSE(w.isPlaying());
}

TEST_F(UISkeletonTest, ASecondWidgetOfACachedClipBuildsNoArmature) {
    UISkeleton& first = widget();
    first.setClip(kAppear);
    EXPECT_TRUE(first.hasArmature());
    // The count is read after the first widget has built its armature, so any armature taken for
    // the second would raise it.
    const std::size_t taken = anim::rt::Pool<anim::rt::Armature>::instance().taken();
    UISkeleton& second = widget();
    second.setClip(kAppear);
    EXPECT_EQ(anim::rt::Pool<anim::rt::Armature>::instance().taken(), taken);
    EXPECT_FALSE(second.hasArmature());
    EXPECT_EQ(second.totalFrames(), 24);
    EXPECT_EQ(second.mainTexture(), "skeletons/sample_atlas");
}

TEST_F(UISkeletonTest, FramesAdvanceByTheNearestWholeFrame) {
    UISkeleton& w = widget();
    w.lazyPlay(kAppear, nullptr);
    EXPECT_EQ(w.frame(), 0);
    // 0.03 s * 24 = 0.72 frames, which rounds to 1. The frame's 0.0417 s is then taken off,
    // leaving a remainder of -0.0117 s for the next update.
    w.onEveryUpdate(0.03f, 0.03f);
    EXPECT_EQ(w.frame(), 1) << "0.72 of a frame rounds to one";
    w.onEveryUpdate(0.01f, 0.01f);
    EXPECT_EQ(w.frame(), 1) << "-0.0117 + 0.01 is still short of half a frame";
    // The remainder is now -0.0017 s, so 0.05 s more makes 0.0483 s, or 1.16 frames. That rounds
    // to one further frame.
    w.onEveryUpdate(0.05f, 0.05f);
    EXPECT_EQ(w.frame(), 2);
}

TEST_F(UISkeletonTest, AReplacedPlayStillCallsBackOnce) {
    UISkeleton& w = widget();
    int first = 0, second = 0;
    w.lazyPlay(kAppear, counter(first));
    stepSeconds(0.3);
    // The first clip is only 0.3 s into its 1 s, so its callback has to come from being replaced,
    // before lazyPlay() returns.
    w.lazyPlay(kIdle, counter(second));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(w.clip()->clipName, "idle");
    EXPECT_GT(w.frame(), 0) << "the frame counter runs on";
    stepSeconds(2.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(UISkeletonTest, RunsArePausedInUnscaledTimeAndTheCallbackComesAfterTheLast) {
    UISkeleton& w = widget();
    SkeletonClip clip = kAppear;
    // Equal bounds leave a single possible pause length, which makes the times below predictable.
    clip.minPause = clip.maxPause = 0.5f;
    int calls = 0;
    w.setTimeScale(2.0f);
    w.lazyPlayClipMultipleTimes(clip, 2, counter(calls));
    stepSeconds(0.55);
    EXPECT_TRUE(w.isPlaying());
    EXPECT_FALSE(w.isSkeletonPlaying()) << "the first run took 0.5 s at double speed, then the pause";
    // Now at 1.05 s: run one took 0 to 0.5 s, the pause lasted until 1.0 s, and run two ends at
    // 1.5 s.
    stepSeconds(0.5);
    EXPECT_TRUE(w.isSkeletonPlaying()) << "second run";
    EXPECT_EQ(calls, 0);
    // At 1.6 s the callback has come, so no further 0.5 s pause follows the last run.
    stepSeconds(0.55);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(w.isPlaying());
    stepSeconds(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(UISkeletonTest, EndlessPlaysAndDestroyedWidgets) {
    UISkeleton& endless = widget("endless");
    endless.lazyPlayInfiniteClip(kAppear);
    // Long enough for three full passes of the 1 s clip.
    stepSeconds(3.5);
    EXPECT_TRUE(endless.isPlaying());
    UISkeleton& pending = widget("pending");
    int calls = 0;
    pending.lazyPlay(kIdle, counter(calls));
    // The 2 s clip has barely begun, so only the destruction can bring the callback. The reference
    // is not used after this line.
    engine::destroy(&pending.gameObject());
    step();
    EXPECT_EQ(calls, 1);
    int invalid = 0;
    endless.lazyPlay({"sample", ""}, counter(invalid));
    EXPECT_EQ(invalid, 1) << "an invalid clip answers at once";
    EXPECT_TRUE(endless.isPlaying());
    int missing = 0;
    endless.lazyPlay({"sample", "missing"}, counter(missing));
    step();
    EXPECT_EQ(missing, 1) << "a clip without frames ends on the next step";
}

// Draws the widget into a 200 x 200 target whose view units are its pixels, at `at`, clipped by `clip`.
void drawAt(UISkeleton& w, render::Renderer& target, engine::Vector3 at,
            std::optional<render::RectF> clip = std::nullopt) {
    // No rotation and a scale of one, so the widget's own units stay equal to pixels.
    const auto world = engine::AffineTransform::fromTranslationRotationScale(at, {}, engine::Vector3::one());
    w.draw({target, world, 1.0f, {}, clip, 1.0f});
}

TEST_F(UISkeletonTest, AWidgetHiddenOffScreenNeitherDrawsNorStepsItsGeometry) {
    render::Renderer target(std::make_unique<render::HeadlessBackend>(200, 200));
    UISkeleton& w = widget();
    w.setSize(120, 144);
    w.hideIfOffScreen = true;
    w.lazyPlay(kAppear, nullptr);
    drawAt(w, target, {100.0f, 100.0f, 0.0f});
    ASSERT_TRUE(w.isVisible());
    // A copy, because later draws replace the widget's geometry.
    const std::vector<engine::Vector3> first = w.renderedFrame().verts;
    ASSERT_FALSE(first.empty());

    struct Case {
        const char* where;
        engine::Vector3 at;
        std::optional<render::RectF> clip;
    };
    for (const Case& c : {Case{"past the screen's corner", {400.0f, 400.0f, 0.0f}, std::nullopt},
                          Case{"outside its panel's clip", {100.0f, 100.0f, 0.0f}, render::RectF{300, 300, 50, 50}}}) {
        SCOPED_TRACE(c.where);
        // A replaced play lets the frame counter run on, so init() comes first. Twelve updates
        // then end at frame 12 exactly, and the first draw shows the same geometry as `first`.
        w.init();
        w.lazyPlay(kAppear, nullptr);
        drawAt(w, target, {100.0f, 100.0f, 0.0f});
        // The visible draw just before puts frame 0 into the geometry. This one only hides the
        // widget.
        drawAt(w, target, c.at, c.clip);
        EXPECT_FALSE(w.isVisible());
        // Each update is one frame long, so the clip stops halfway through its 24 frames, in a
        // pose that differs from frame 0.
        for (int i = 0; i < 12; ++i) w.onEveryUpdate(1.0f / 24.0f, 1.0f / 24.0f);
        drawAt(w, target, c.at, c.clip);
        EXPECT_EQ(w.frame(), 12) << "the clip runs on";
        EXPECT_EQ(w.renderedFrame().verts, first) << "hidden, it keeps the frame it showed last";
        drawAt(w, target, {100.0f, 100.0f, 0.0f});
        EXPECT_TRUE(w.isVisible());
        EXPECT_NE(w.renderedFrame().verts, first) << "back on screen it shows the current frame";
    }

    UISkeleton& plain = widget("plain");
    plain.setSize(120, 144);
    plain.lazyPlay(kAppear, nullptr);
    drawAt(plain, target, {400.0f, 400.0f, 0.0f});
    EXPECT_TRUE(plain.isVisible()) << "without the option a widget counts as visible anywhere";
    EXPECT_FALSE(plain.renderedFrame().verts.empty());
}

TEST_F(UISkeletonTest, AutoplayStartsAValidClipWhenItsObjectStarts) {
    for (const auto mode : {UISkeletonAutoplay::Mode::PlayOnce, UISkeletonAutoplay::Mode::PlayInfinite}) {
        engine::GameObject* object = engine::GameObject::create("auto");
        auto* w = object->addComponent<UISkeleton>();
        w->setClip(kAppear);
        // The mode is set before the step, because the component acts on it when its object
        // starts.
        object->addComponent<UISkeletonAutoplay>()->playMode = mode;
        step();
        EXPECT_TRUE(w->isPlaying());
        // Past the clip's 1 s, so a single play has ended while an endless one is in a later pass.
        stepSeconds(1.2);
        EXPECT_EQ(w->isPlaying(), mode == UISkeletonAutoplay::Mode::PlayInfinite);
    }
    engine::GameObject* idle = engine::GameObject::create("no clip");
    auto* w = idle->addComponent<UISkeleton>();
    idle->addComponent<UISkeletonAutoplay>();
    step();
    EXPECT_FALSE(w->isPlaying());
}

}  // namespace
}  // namespace bw
