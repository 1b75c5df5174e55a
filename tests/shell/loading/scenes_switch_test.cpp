/*
 * Opens scenes frame by frame and checks how one scene replaces another: which depth each takes,
 * which root panel fades, when the old scene is destroyed and in what order the lifecycle hooks
 * run. The switch tests start an open, wait until the new scene exists, then sample both root
 * panels each frame until the old scene is gone. Other tests cover the depth counter, the progress
 * reports of a bare load, the wait for forked tasks and the announcement signal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/async/scheduler.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading/recording_context.h"
#include "shell/popups/scenes_fixture.h"

namespace bw::test {
namespace {

// The root panels of both scenes in one frame, taken while the old scene still exists; `time` is
// engine time in seconds.
struct Sample {
    double time;
    float newAlpha;
    float oldAlpha;
    int oldDepth;
};

class SceneSwitchTest : public ScenesTest {
protected:
    // Steps until the old scene is gone, noting each frame the root panels of both scenes; `goneAt` is the
    // time of the frame that destroyed it.
    std::vector<Sample> sampleUntilGone(engine::Ref<GameScene> oldScene, engine::Ref<GameScene> newScene) {
        std::vector<Sample> samples;
        stepUntil([&] {
            // The reference turns false once the scene is destroyed. It is tested before the
            // sample is taken because the old panel can no longer be read then, so the last sample
            // belongs to the frame before `goneAt`.
            if (!oldScene) {
                goneAt = engine().time().time();
                return true;
            }
            samples.push_back({engine().time().time(), newScene->rootPanel()->alpha(), oldScene->rootPanel()->alpha(),
                               oldScene->rootPanel()->depth()});
            return false;
        });
        return samples;
    }

    // Stays 0 until sampleUntilGone has seen the old scene disappear.
    double goneAt = 0.0;
};

// With no previous scene there is nothing to fade over, so the panel has to be at full alpha in
// every frame from the scene's creation to the end of the run. The depth is the counter's first
// step, 10 + 5 = 15, and reaches the scene after an initial 0 and before it is fully visible.
TEST_F(ScenesTest, TheFirstSceneTakesOverAtDepth15AndIsShownWithoutAFade) {
    TownScene* town = nullptr;
    bool finalCalled = false;
    async::Task<> run = openScene<TownScene>("Town", &town, [&] { finalCalled = true; });
    std::vector<float> alphas;
    stepUntil([&] {
        if (town) alphas.push_back(town->rootPanel()->alpha());
        return run.isCompleted();
    });

    ASSERT_NE(town, nullptr);
    EXPECT_EQ(GameScene::activeScene(), town);
    ASSERT_TRUE(town->switchTask().has_value());
    EXPECT_FALSE(town->switchTask()->shouldFadeIn);
    EXPECT_FALSE(town->switchTask()->previousScene);
    EXPECT_EQ(town->myDepth(), 15);
    EXPECT_EQ(town->rootPanel()->depth(), 15);
    // Without a sample the loop below would pass without checking anything.
    EXPECT_FALSE(alphas.empty());
    for (float alpha : alphas) EXPECT_EQ(alpha, 1.0f);
    EXPECT_TRUE(finalCalled);
    EXPECT_EQ(town->hooks, (std::vector<std::string>{"onCreated", "onStartBeforeVisible", "onSetSceneDepth 0",
                                                     "onSetSceneDepth 15", "onStartFullyVisible"}));
    EXPECT_TRUE(logContains("[GameScene] starting loading Town"));
}

// NextDepth advances the counter and returns it; the other two only add to it. From 10, TopDepth
// is 10 + 100 = 110; after three steps the counter is 25, so TopDepth is 125 and TopMostDepth is
// 25 + 1000 = 1025, the same on a second call.
TEST_F(ScenesTest, TheDepthCounterGrowsByFiveFromTen) {
    EXPECT_EQ(GameScene::TopDepth(), 110);
    EXPECT_EQ(GameScene::NextDepth(), 15);
    EXPECT_EQ(GameScene::NextDepth(), 20);
    EXPECT_EQ(GameScene::NextDepth(), 25);
    EXPECT_EQ(GameScene::TopDepth(), 125);
    EXPECT_EQ(GameScene::TopMostDepth(), 1025);
    EXPECT_EQ(GameScene::TopMostDepth(), 1025);
}

TEST_F(SceneSwitchTest, ASwitchFadesTheNewSceneInOverTheOldOneBelowItThenDestroysTheOldOne) {
    engine::Ref<TownScene> town = openSceneNow<TownScene>("Town");
    ASSERT_TRUE(town);
    // This call uses up 20, so the board opened next gets 25 while the town stays at 15.
    EXPECT_EQ(GameScene::NextDepth(), 20);  // as a pop-up on the town would take

    BoardScene* board = nullptr;
    async::Task<> run = openScene<BoardScene>("Board", &board);
    stepUntil([&] { return board != nullptr; });
    EXPECT_EQ(GameScene::activeScene(), board);
    EXPECT_FALSE(town->isActive());
    EXPECT_TRUE(board->isActive());
    ASSERT_TRUE(board->switchTask().has_value());
    EXPECT_TRUE(board->switchTask()->shouldFadeIn);
    EXPECT_EQ(board->switchTask()->previousScene.get(), town.get());
    EXPECT_EQ(board->switchTask()->newScene.get(), board);
    EXPECT_EQ(board->myDepth(), 25);
    EXPECT_EQ(GameScene::TopMostDepth(), 1025);

    const std::vector<Sample> samples = sampleUntilGone(town, board);
    stepUntilCompleted(run);

    // The fade starts at alpha 0, rises every frame and ends at 1 once 0.3 s have passed.
    auto start = std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.newAlpha == 0.0f; });
    // Samples before the first alpha of 0 precede the fade and are left out of the checks.
    ASSERT_NE(start, samples.end());
    for (auto it = start; it != samples.end(); ++it) {
        EXPECT_EQ(it->oldDepth, 15);
        EXPECT_EQ(it->oldAlpha, 1.0f);
        if (it != start) {
            EXPECT_GT(it->newAlpha, (it - 1)->newAlpha);
        }
    }
    // 0.3 s is 18 frames at 60 per second. The old scene is gone in the frame that completes the
    // fade, so the last sample is at 17 of 18 steps.
    EXPECT_NEAR(samples.back().newAlpha, 1.0f - 1.0f / 18.0f, 1e-4f);
    EXPECT_NEAR(goneAt - start->time, 0.3, kFrameTime + 1e-6);
    EXPECT_EQ(board->rootPanel()->alpha(), 1.0f);
    EXPECT_EQ(board->rootPanel()->depth(), 25);
    EXPECT_FALSE(town);
    EXPECT_EQ(board->hooks.back(), "onStartFullyVisible");
}

// The opposite case: the successor is opaque from the start and the old scene is lifted above it,
// then fades out. The town takes 20 after the cover's 15, and the cover moves to 20 + 10 = 30,
// which marks the first frame of the fade.
TEST_F(SceneSwitchTest, ASceneThatStaysOnTopFadesOutAboveItsSuccessor) {
    engine::Ref<CoverScene> cover = openSceneNow<CoverScene>("Cover");
    TownScene* town = nullptr;
    async::Task<> run = openScene<TownScene>("Town", &town);
    stepUntil([&] { return town != nullptr; });

    const std::vector<Sample> samples = sampleUntilGone(cover, town);
    stepUntilCompleted(run);

    auto start = std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.oldDepth == 30; });
    ASSERT_NE(start, samples.end());
    EXPECT_EQ(start->oldAlpha, 1.0f);
    for (auto it = start; it != samples.end(); ++it) {
        EXPECT_EQ(it->oldDepth, town->myDepth() + 10);
        EXPECT_EQ(it->newAlpha, 1.0f);
        if (it != start) {
            EXPECT_LT(it->oldAlpha, (it - 1)->oldAlpha);
        }
    }
    // After 17 of 18 steps downwards 1/18 of the alpha is left.
    EXPECT_NEAR(samples.back().oldAlpha, 1.0f / 18.0f, 1e-4f);
    EXPECT_NEAR(goneAt - start->time, 0.3, kFrameTime + 1e-6);
    EXPECT_FALSE(cover);
}

// Calls loadScene without a runner, so the reports arrive in the context unscaled. There are
// exactly three and the last is 2/3: the load itself never reports 1. The scene-loading lock has
// to be free again once the load has ended.
TEST_F(ScenesTest, LoadingReportsProgressUpToTheActivationCeiling) {
    RecordingContext context;
    TownScene* town = nullptr;
    async::Task<> load = GameScene::loadScene<TownScene>(
        "Town", [&](TownScene& scene) { town = &scene; }, context);
    stepUntilCompleted(load);

    ASSERT_NE(town, nullptr);
    ASSERT_EQ(context.reports.size(), 3u);
    EXPECT_FLOAT_EQ(context.reports[0], 0.0f);
    EXPECT_FLOAT_EQ(context.reports[1], 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(context.reports[2], 2.0f / 3.0f);
    EXPECT_FALSE(ISceneLayer::isSceneLoadingLocked());
}

// A scene whose before-start work records when it ran.
class PreparedScene : public RecordingScene {
public:
    ILoadingTaskV2Ptr getBeforeStartLoadingTask() override {
        // Writes into the same list as the lifecycle hooks, so that their relative order can be
        // compared.
        return LoadingTaskV2::create("prepare", [this] { hooks.push_back("beforeStart"); });
    }
};

// The fork comes first in the tree and is still running while the scene is created and prepared.
// The copy of the hooks taken as it ends holds no start hook yet, which shows that the scene waits
// for forks outside its own task.
TEST_F(ScenesTest, TheSceneIsShownAfterItsBeforeStartWorkAndEveryForkedTask) {
    registerScene<PreparedScene>("Prepared");
    bool forkDone = false;
    std::vector<std::string> hooksWhenForkEnded;
    PreparedScene* scene = nullptr;
    auto fork = LoadingTaskV2::forkTask(LoadingTaskV2::create("slow", [&]() -> async::Task<> {
        // The 30 frames have to outlast the scene's creation and preparation, or the copied hooks
        // would be incomplete.
        for (int i = 0; i < 30; ++i) co_await async::nextFrame();
        forkDone = true;
        if (scene) hooksWhenForkEnded = scene->hooks;
    }));
    auto tree = std::make_shared<LoadingTaskListV2>("tree");
    tree->addTask(fork, 1);
    tree->addTask(GameScene::getOpenSceneLoadingTask<PreparedScene>(
                      "Prepared", [&](PreparedScene& created) { scene = &created; }, nullptr),
                  1);
    LoadingTaskRunner runner("Test", tree);
    stepUntilCompleted(runner.execute());

    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(forkDone);
    EXPECT_EQ(hooksWhenForkEnded, (std::vector<std::string>{"onCreated", "beforeStart"}));
    EXPECT_EQ(scene->hooks.back(), "onStartFullyVisible");
}

TEST_F(ScenesTest, EveryFullyVisibleSceneIsAnnounced) {
    std::vector<GameScene*> announced;
    GameScene::signalOnStartBeforeVisible().addListener([&](GameScene& scene) { announced.push_back(&scene); });
    TownScene* town = openSceneNow<TownScene>("Town");
    BoardScene* board = openSceneNow<BoardScene>("Board");
    // The pointers are compared by address only, since opening the board replaces the town.
    EXPECT_EQ(announced, (std::vector<GameScene*>{town, board}));
}

}  // namespace
}  // namespace bw::test
