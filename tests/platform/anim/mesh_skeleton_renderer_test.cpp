/*
 * Plays skeleton clips through a renderer component and checks the timing of runs and callbacks,
 * the reuse of armatures and the mesh that comes out. The engine fixture supplies simulated time:
 * a test requests a clip, steps frames or seconds, then reads the playing flag, the counters or
 * the mesh filter. Timings rest on the sample file, whose "appear" runs 1 s and "idle" 2 s.
 * Skeleton files, armature pools and index buffers are shared between renderers, so some tests
 * compare counts before and after rather than absolute numbers.
 */
#include "platform/anim/mesh_skeleton_renderer.h"
#include "platform/anim/runtime/pool.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/mesh_renderer.h"
#include "support/anim/anim_test_files.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace bw::anim {
namespace {

const SkeletonClip kAppear{"sample", "appear"};
const SkeletonClip kIdle{"sample", "idle"};

class MeshSkeletonRendererTest : public test::EngineFixture {
protected:
    MeshSkeletonRendererTest() {
        object = engine::GameObject::create("appearing");
        renderer = object->addComponent<MeshSkeletonRenderer>();
    }
    // The file registry is a single shared instance, so files added by one test would otherwise
    // still be there for the next.
    ~MeshSkeletonRendererTest() override { SkeletonFiles::instance().clear(); }

    // The listener keeps a reference to the counter, which must therefore stay alive for as long
    // as the event can be raised.
    static SkeletonEventListener completions(int& count) {
        return std::make_shared<std::function<void(const std::string&, const rt::EventObject&)>>(
            [&count](const std::string&, const rt::EventObject&) { ++count; });
    }
    std::function<void()> counter() {
        return [this] { ++calls; };
    }
    const render::Mesh& mesh() const { return *object->getComponent<render::MeshFilter>()->mesh; }

    engine::GameObject* object = nullptr;
    MeshSkeletonRenderer* renderer = nullptr;
    int calls = 0;
};

TEST_F(MeshSkeletonRendererTest, APlayWithoutPauseStartsAtOnceAndCallsBackAfterTheRun) {
    renderer->lazyPlay(kAppear, counter());
    EXPECT_TRUE(renderer->isPlaying) << "the run starts in the same frame";
    // 0.9 s is just short of the 1 s run, and the next 0.2 s carries it past the end.
    stepSeconds(0.9);
    EXPECT_EQ(calls, 0);
    stepSeconds(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(renderer->isPlaying);
    // A further second would expose a repeated run or a second callback.
    stepSeconds(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(MeshSkeletonRendererTest, ThreeRunsEachAfterAPauseAndOneCallbackAfterTheThird) {
    int runs = 0;
    renderer->addDBEventListener("complete", completions(runs));
    SkeletonClip clip = kAppear;
    clip.minPause = 0.2f;
    clip.maxPause = 0.3f;
    renderer->lazyPlayClipMultipleTimes(clip, 3, counter());
    EXPECT_FALSE(renderer->isPlaying) << "the first run waits its pause too";
    // 0.15 s is below the shortest pause of 0.2 s. The next step reaches 0.35 s, beyond the
    // longest pause of 0.3 s, so the outcome does not depend on the pause chosen.
    stepSeconds(0.15);
    EXPECT_FALSE(renderer->isPlaying);
    stepSeconds(0.2);
    EXPECT_TRUE(renderer->isPlaying);
    // A pause and a run take 1.2 to 1.3 s together, so at 2.85 s in total the second run (2.4 to
    // 2.6 s) has ended and the third (3.6 to 3.9 s) has not.
    stepSeconds(2.5);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(calls, 0);
    stepSeconds(1.5);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(calls, 1);
    stepSeconds(2.0);
    EXPECT_EQ(runs, 3);
}

TEST_F(MeshSkeletonRendererTest, EveryEndedPlayCallsBackExactlyOnce) {
    // The file asks for the armature "missing" while its export holds "elsewhere", so it is found
    // but building from it fails.
    test::addFile("broken", test::oneSlotExport("elsewhere", 24), "missing");
    struct Case {
        const char* name;
        std::function<void(MeshSkeletonRenderer&, std::function<void()>)> act;
        int expected;
    };
    // A finite play owes its callback however it ends. The endless cases have no callback to pass,
    // so their expected count is 0.
    const Case cases[] = {
        {"replaced by another play",
         [](MeshSkeletonRenderer& r, std::function<void()> done) {
             r.lazyPlay(kAppear, done);
             r.lazyPlay(kIdle, nullptr);
         },
         1},
        {"an invalid clip",
         [](MeshSkeletonRenderer& r, std::function<void()> done) {
             r.lazyPlay({"sample", ""}, done);
         },
         1},
        {"a failed build",
         [](MeshSkeletonRenderer& r, std::function<void()> done) {
             r.lazyPlay({"broken", "blink"}, done);
         },
         1},
        {"destroyed while pending",
         [](MeshSkeletonRenderer& r, std::function<void()> done) {
             r.lazyPlay(kAppear, done);
             // The object goes away in the same frame as the request, before any time has passed.
             engine::destroy(&r.gameObject());
         },
         1},
        {"endless, replaced",
         [](MeshSkeletonRenderer& r, std::function<void()>) {
             r.lazyPlayInfiniteClip(kAppear);
             r.lazyPlay(kIdle, nullptr);
         },
         0},
        {"endless, destroyed",
         [](MeshSkeletonRenderer& r, std::function<void()>) {
             r.lazyPlayInfiniteClip(kIdle);
             engine::destroy(&r.gameObject());
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own object because some of them destroy it. The pointer must not be
        // used after the case has acted.
        auto* r = engine::GameObject::create(c.name)->addComponent<MeshSkeletonRenderer>();
        int count = 0;
        c.act(*r, [&count] { ++count; });
        // Longer than either clip, so a late second callback would be counted too.
        stepSeconds(3.0);
        EXPECT_EQ(count, c.expected);
    }
    EXPECT_TRUE(logContains("Armature missing missing"));
    EXPECT_TRUE(logContains("Failed to create Armature"));
}

TEST_F(MeshSkeletonRendererTest, AnEndlessClipRepeatsWithAPauseBeforeEachRun) {
    int runs = 0;
    renderer->addDBEventListener("complete", completions(runs));
    SkeletonClip clip = kAppear;
    // Equal bounds fix the pause, so a cycle takes 1.5 s and runs end at 1.5, 3.0 and 4.5 s. The
    // checks fall at 1.4 s and 4.6 s.
    clip.minPause = clip.maxPause = 0.5f;
    renderer->lazyPlayInfiniteClip(clip);
    stepSeconds(1.4);
    EXPECT_EQ(runs, 0) << "0.5 s pause, then the 1 s run";
    stepSeconds(3.2);
    EXPECT_EQ(runs, 3);
}

TEST_F(MeshSkeletonRendererTest, SettingClipsRebuildsOnlyForAnotherFile) {
    test::addFile("other", test::oneSlotExport("other", 24), "other");
    auto& pool = rt::Pool<rt::Armature>::instance();
    renderer->setNewClip(kAppear);
    // Counts armatures handed out by the pool, so a rebuild shows as a rise even when the pool
    // reuses an old object.
    const std::size_t taken = pool.taken();
    renderer->setNewClip(kAppear);
    EXPECT_EQ(pool.taken(), taken);
    renderer->setNewClip(kIdle);
    EXPECT_EQ(pool.taken(), taken) << "same file: only the animation is prepared";
    EXPECT_EQ(renderer->renderedClipName, "idle");
    renderer->setNewClip(SkeletonClip{"other", "blink"});
    EXPECT_EQ(pool.taken(), taken + 1);
    EXPECT_EQ(renderer->renderedTexture, "t");
    renderer->setNewClip(std::nullopt);
    EXPECT_TRUE(renderer->renderedTexture.empty());
    // Taking the clip away counts as a change as well.
    EXPECT_TRUE(renderer->isChanged);
}

TEST_F(MeshSkeletonRendererTest, ADrawnMeshStaysInTheObjectsOwnSpace) {
    // The offset must not show up in the bounds below: the mesh stays centred on x = 0 although
    // the object stands at x = 3.
    object->transform().setLocalPosition({3.0f, 2.0f, 0.0f});
    renderer->width = renderer->height = 0.01f;
    renderer->lazyPlay(kIdle, nullptr);
    step();
    EXPECT_TRUE(mesh().vertices.empty()) << "no mesh on the first frame";
    step();
    ASSERT_FALSE(mesh().vertices.empty());
    const render::RectF bounds = mesh().bounds;
    // The sample is symmetric about its x = 0 axis and stands on y = 0 (its shadow reaches 16 units below).
    EXPECT_NEAR(bounds.x + bounds.width / 2.0f, 0.0f, 1e-4f);
    // 16 units below the axis times the 0.01 scale gives 0.16.
    EXPECT_NEAR(bounds.y, -0.16f, 1e-3f);
    EXPECT_LT(bounds.height, 2.5f);
    // Four vertices make a quad and a quad takes six indices, hence vertices / 2 * 3.
    EXPECT_EQ(mesh().triangles.size(), mesh().vertices.size() / 2 * 3);
}

TEST_F(MeshSkeletonRendererTest, TheRenderersColourTintsTwice) {
    renderer->color = render::Color{0.5f, 1.0f, 1.0f, 1.0f};
    renderer->lazyPlay(kIdle, nullptr);
    step(2);
    ASSERT_FALSE(mesh().colors.empty());
    // Once in the slot's colours (a byte, truncated), once more on the mesh.
    for (const render::Color& c : mesh().colors) EXPECT_NEAR(c.r, 127.0f / 255.0f * 0.5f, 1e-4f);
}

TEST_F(MeshSkeletonRendererTest, AZeroScaleLogsAndShowsNothing) {
    object->transform().setLocalScale({0.0f, 0.0f, 1.0f});
    renderer->width = renderer->height = 0.01f;
    renderer->lazyPlay(kIdle, nullptr);
    step(3);
    EXPECT_TRUE(mesh().vertices.empty());
    EXPECT_TRUE(logContains("zero scale", engine::LogLevel::Warning));
}

TEST(MeshSkeletonIndexBufferTest, QuadsShareOneBufferPerLength) {
    // The argument is a vertex count: 12 vertices are three quads of two triangles, each quad
    // starting four indices after the last.
    EXPECT_EQ(MeshSkeletonRenderer::indexBuffer(12),
              (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 8, 9, 10, 10, 11, 8}));
    // Comparing addresses shows that the second call returns the cached buffer and not an equal
    // copy.
    EXPECT_EQ(&MeshSkeletonRenderer::indexBuffer(12), &MeshSkeletonRenderer::indexBuffer(12));
    for (int quads = 1; quads <= 20; ++quads) MeshSkeletonRenderer::indexBuffer(4 * quads);
    // Twenty different lengths were requested but 11 buffers are kept. A long request is still
    // answered in full: 80 vertices give 20 quads and 120 indices.
    EXPECT_EQ(MeshSkeletonRenderer::cachedIndexBufferCount(), 11u);
    EXPECT_EQ(MeshSkeletonRenderer::indexBuffer(80).size(), 120u);
}

TEST_F(MeshSkeletonRendererTest, AListenerAddedTwiceIsCalledOnce) {
    int calls = 0;
    auto listener = std::make_shared<std::function<void(const std::string&, const rt::EventObject&)>>(
        [&calls](const std::string&, const rt::EventObject&) { ++calls; });
    renderer->addDBEventListener("complete", listener);
    // The same shared pointer is passed again, which must not lead to a second call per event.
    renderer->addDBEventListener("complete", listener);
    EXPECT_FALSE(renderer->hasDBEventListener("start"));
    renderer->lazyPlay(kAppear, nullptr);
    stepSeconds(1.2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace bw::anim
