/*
 * Runs interactive loads through the loading scene and checks their whole course: the scene is
 * shown, the bar follows the task, the callback runs, and the opened scene takes over. Tests hold
 * a load open with a task that waits for a flag, look at the state in between, then set the flag
 * and step to the end. A direct second load is refused while one is active, whereas planned loads
 * queue up. The last part checks the rounding of the bar's label on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/backend_time_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/panel.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading_scene/entry_fixture.h"
#include "shell/loading_scene/loading_bar.h"
#include "shell/loading_scene/loading_scene.h"

namespace bw {
namespace {

using test::EntryFixture;

class LoadingSceneTest : public EntryFixture {
protected:
    // A task that ends when `release` is set.
    static ILoadingTaskV2Ptr waitingTask(const std::string& id, const bool& release) {
        // The flag is captured by reference and read every frame, so it must outlive the load. If
        // it is already set, the task ends without waiting a frame.
        return LoadingTaskV2::create(id, [&release]() -> engine::Routine {
            while (!release) co_await engine::WaitFrame{};
        });
    }

    // Null when the loading scene is not loaded or has no objects left; otherwise the component is
    // looked up on the first root object.
    LoadingScene* shownLoadingScene() {
        engine::Scene* scene = engine().scenes().sceneByName("Loading");
        if (scene == nullptr || scene->rootCount() == 0) return nullptr;
        return scene->rootObjects().front()->getComponent<LoadingScene>();
    }
};

TEST_F(LoadingSceneTest, ALoadRunsInTheLoadingSceneAndEndsInTheSceneItOpens) {
    bool done = false;
    LoadingScene::executeLoadingTaskInteractive("test", LoadingScene::Style::Loading, openTownTask(),
                                                [&done] { done = true; });
    ASSERT_TRUE(stepUntilLoadsEnd());
    EXPECT_TRUE(done);
    // The loading scene no longer counts as loaded: only the opened scene still has objects.
    EXPECT_EQ(loadedSceneNames(), std::vector<std::string>{kTownScene});
}

// Nothing replaces the loading scene here, so it stays although the load has ended.
TEST_F(LoadingSceneTest, ALoadThatOpensNoSceneLeavesTheLoadingSceneShown) {
    LoadingScene::executeLoadingTaskInteractive("test", LoadingScene::Style::Loading,
                                                LoadingTaskV2::create("nothing", [] {}), nullptr);
    ASSERT_TRUE(stepUntilLoadsEnd());
    EXPECT_EQ(loadedSceneNames(), std::vector<std::string>{"Loading"});
}

TEST_F(LoadingSceneTest, ASecondInteractiveLoadIsRefusedAndItsCallbackNeverRuns) {
    bool release = false;
    bool secondCalled = false;
    LoadingScene::executeLoadingTaskInteractive("first", LoadingScene::Style::Loading, waitingTask("wait", release),
                                                nullptr);
    LoadingScene::executeLoadingTaskInteractive("second", LoadingScene::Style::Loading, openTownTask(),
                                                [&secondCalled] { secondCalled = true; });
    EXPECT_TRUE(logContains("second: LoadingScene multiple interactive tasks", engine::LogLevel::Error));
    release = true;
    ASSERT_TRUE(stepUntilLoadsEnd());
    // Ten more frames give a wrongly queued second load the chance to show itself.
    step(10);
    EXPECT_FALSE(secondCalled);
    EXPECT_FALSE(isLoaded(kTownScene));
}

// Unlike a direct call, a planned load waits its turn. Each callback runs before the next load's
// task starts, which is why "start-up" comes before "second ran".
TEST_F(LoadingSceneTest, PlannedLoadsStartInOrderEachAfterThePreviousHasEnded) {
    bool release = false;
    std::vector<std::string> order;
    LoadingScene::executeLoadingTaskInteractive("start-up", LoadingScene::Style::Loading, waitingTask("wait", release),
                                                [&order] { order.push_back("start-up"); });
    LoadingScene::planLoadingTaskForNowOrLater(
        "re-login", LoadingScene::Style::Loading,
        LoadingTaskV2::create("second", [&order] { order.push_back("second ran"); }),
        [&order] { order.push_back("re-login"); });
    LoadingScene::planLoadingTaskForNowOrLater("third", LoadingScene::Style::Loading, openTownTask(),
                                               [&order] { order.push_back("third"); });
    // The first load is still held by the flag, so neither planned load may have started.
    step(5);
    EXPECT_TRUE(order.empty());
    release = true;
    // One entry from the first load, two from the second and one from the third make four.
    ASSERT_TRUE(stepUntil([&order] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<std::string>{"start-up", "second ran", "re-login", "third"}));
    EXPECT_TRUE(isLoaded(kTownScene));
}

TEST_F(LoadingSceneTest, TheBarFollowsTheRunAndTheCoveringStyleRaisesTheRootPanel) {
    bool release = false;
    auto list = std::make_shared<LoadingTaskListV2>("two halves");
    // Two equal weights: the first half ends at once and the second is held, so the bar stands
    // still at 50%.
    list->addTask(LoadingTaskV2::create("first half", [] {}), 1);
    list->addTask(waitingTask("second half", release), 1);
    LoadingScene::executeLoadingTaskInteractive("test", LoadingScene::Style::Loading, list, nullptr);
    // A few frames for the loading scene to open and the bar to take the progress over.
    step(3);
    LoadingScene* scene = shownLoadingScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->arrived());
    EXPECT_EQ(scene->rootPanel()->depth(), LoadingScene::kCoverDepth);
    EXPECT_EQ(scene->loadingBar()->percentsLabel()->text(), "50%");
    EXPECT_FLOAT_EQ(scene->loadingBar()->loadingLine()->value(), 0.5f);
    // An opening pop-up lowers the root panel from the cover depth to 0, so that the pop-up is not
    // hidden behind it.
    scene->onPopUpOpened();
    EXPECT_EQ(scene->rootPanel()->depth(), 0);
    // The waiting task refers to the local flag, so the load has to end before the test returns.
    release = true;
    ASSERT_TRUE(stepUntilLoadsEnd());
}

TEST_F(LoadingSceneTest, ServerTimeChecksArePausedWhileALoadRuns) {
    BackendTimeManager::start();
    bool release = false;
    LoadingScene::executeLoadingTaskInteractive("test", LoadingScene::Style::Loading, waitingTask("wait", release),
                                                nullptr);
    // The pause is in force as soon as the call returns, before any frame. It is a count, so it
    // has to come back to exactly 0 at the end.
    EXPECT_EQ(BackendTimeManager::Instance()->pausedTimeChecks(), 1);
    release = true;
    ASSERT_TRUE(stepUntilLoadsEnd());
    EXPECT_EQ(BackendTimeManager::Instance()->pausedTimeChecks(), 0);
}

// `percents` runs from 0 to 100, while `line` is the same value as a fraction from 0 to 1.
struct PercentCase {
    float percents;
    std::string label;
    float line;
};

class LoadingBarTest : public EntryFixture, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(LoadingBarTest, ShowsWholePercentsWithHalvesToEven) {
    engine::GameObject& object = *engine::GameObject::create("Bar");
    auto* label = object.addComponent<ui::Label>();
    auto* line = object.addComponent<ui::ProgressBar>();
    auto* bar = object.addComponent<LoadingBar>(*label, *line);
    // The label stays empty until the first update.
    EXPECT_EQ(label->text(), "");
    bar->updatePercents(GetParam().percents);
    EXPECT_EQ(label->text(), GetParam().label);
    EXPECT_FLOAT_EQ(line->value(), GetParam().line);
}

// 12.5 and 13.5 are exact in binary, so they are true halves. Halves to even give 12 and 14,
// whereas rounding halves up would give 13 for the first. The line keeps the unrounded value,
// 0.125 and 0.135.
INSTANTIATE_TEST_SUITE_P(Percents, LoadingBarTest,
                         ::testing::Values(PercentCase{0.0f, "0%", 0.0f}, PercentCase{37.0f, "37%", 0.37f},
                                           PercentCase{12.5f, "12%", 0.125f}, PercentCase{13.5f, "14%", 0.135f},
                                           PercentCase{100.0f, "100%", 1.0f}));

}  // namespace
}  // namespace bw
