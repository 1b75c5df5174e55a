/*
 * Drives the start-up from a Launcher component to the opened town scene, and separately the
 * prompt shown when there is no internet. The first test holds back the ad network's answer,
 * checks what must wait for it, then answers and lets the loads end. Both tests advance the engine
 * frame by frame, so each expectation holds for a given moment of the sequence.
 */
#include <gtest/gtest.h>

#include "core/time/backend_time_manager.h"
#include "core/time/time_utils_ms.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "shell/entry/launcher.h"
#include "shell/entry/resources_loading.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading_scene/entry_fixture.h"
#include "shell/loading_scene/load_game_services.h"
#include "shell/loading_scene/loading_scene.h"
#include "shell/loading_scene/no_internet_pop_up.h"

namespace bw {
namespace {

using test::EntryFixture;

// The launcher's set-up and the resources load run once per process, so this one test covers the launcher and
// the whole start-up tree.
TEST_F(EntryFixture, TheLauncherSetsUpOnceAndTheStartUpTreeShowsTheFirstSceneAfterEveryFork) {
    StartUpServices& services = StartUpServices::current();
    CallbackVoid adNetworkAnswer;
    // Keeps the callback instead of calling it, so the test decides when the ad network answers
    // and can look at the state before that.
    services.initAdNetwork = [&adNetworkAnswer](CallbackVoid answered) { adNetworkAnswer = std::move(answered); };
    services.steps["Firebase"] = [this] {
        return LoadingTaskV2::create("Firebase", [this] { ran.push_back("Firebase"); });
    };
    LoadGameServices::current().townSceneLoadingTask = [] { return openTownTask(); };
    provideLogIn();
    engine::GameObject* launcherObject = engine::GameObject::create("Launcher");
    launcherObject->addComponent<Launcher>();
    // The Ref reads as empty once the object is destroyed, which is how the test sees that the
    // launcher removes itself within one step.
    const engine::Ref<engine::GameObject> launcher(launcherObject);
    EXPECT_TRUE(Launcher::disableCameras());
    step();
    EXPECT_FALSE(launcher.get());
    EXPECT_TRUE(logContains("[Launcher] Culture "));
    EXPECT_TRUE(engine::Log::crashMetadata("SessionId").has_value());
    EXPECT_TRUE(engine::Log::crashMetadata("Culture").has_value());
    EXPECT_TRUE(TimeUtilsMS::BackendTimeOnly());
    ASSERT_NE(BackendTimeManager::Instance(), nullptr);
    EXPECT_EQ(BackendTimeManager::minimumPauseTimeTillBackendUpdate(), Launcher::kMinPauseTimeTillBackendUpdateMs);

    ASSERT_TRUE(stepUntil([this] { return ranStep("authenticate"); }));
    // Log-in is done by now, so these extra frames would let the town scene or Firebase appear if
    // either did not wait for the answer.
    step(30);
    EXPECT_EQ(loadedSceneNames(), std::vector<std::string>{"Loading"}) << "the consent fork waits for the ad network";
    EXPECT_FALSE(ranStep("Firebase")) << "analytics waits for consent";
    ASSERT_TRUE(adNetworkAnswer);
    adNetworkAnswer();
    ASSERT_TRUE(stepUntilLoadsEnd());
    EXPECT_EQ(loadedSceneNames(), std::vector<std::string>{kTownScene});
    EXPECT_TRUE(ranStep("Firebase"));
    EXPECT_TRUE(logContains("[InitialGameLoader] initial game loading finished"));
    EXPECT_TRUE(ResourcesLoading::isResourcesReady());

    // The first set-up logged its culture line, so the log is emptied to make a second one
    // visible.
    clearLog();
    Launcher::initGame();
    EXPECT_FALSE(logContains("[Launcher] Culture "));
    EXPECT_FALSE(LoadingScene::IsInteractiveLoadingActive());
}

TEST_F(EntryFixture, TheNoInternetPromptShowsOnceAndRetryClosesIt) {
    // Both calls wait on the same pop-up: a single retry completes the two tasks.
    auto first = NoInternetPopUp::showAndWaitForRetry();
    auto second = NoInternetPopUp::showAndWaitForRetry();
    NoInternetPopUp* popUp = NoInternetPopUp::current();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(engine().scenes().activeScene().rootObjects().back()->name(), NoInternetPopUp::kSceneName);
    step();
    // A frame alone must not end the wait; only the retry does.
    EXPECT_FALSE(first.isCompleted());
    popUp->retry();
    step();
    EXPECT_TRUE(first.isCompleted());
    EXPECT_TRUE(second.isCompleted());
    EXPECT_EQ(NoInternetPopUp::current(), nullptr);
}

}  // namespace
}  // namespace bw
