/*
 * Covers what happens when a scene switch goes wrong: two loads at once, a load that throws or
 * brings the wrong class, a scene that nobody asked for, and a toast with nowhere to go. Each
 * switch runs as a task that hands out the opened scene through a pointer and calls a final
 * callback. The tests check that the log tells the reason and, for failed switches, that the
 * callback still runs and the right scene stays active.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "shell/popups/scenes_fixture.h"

namespace bw::test {
namespace {

using engine::LogLevel;

TEST_F(ScenesTest, ASecondLoadInTheSameFrameIsRefusedAndItsFinalCallbackStillRuns) {
    openSceneNow<TownScene>("Town");
    BoardScene* board = nullptr;
    CoverScene* cover = nullptr;
    bool firstFinal = false;
    bool secondFinal = false;
    async::Task<> first = openScene<BoardScene>("Board", &board, [&] { firstFinal = true; });
    // No step lies between the two calls, so this one finds the first load still under way. It is
    // refused without disturbing that load: its pointer stays null while Board opens as usual.
    async::Task<> second = openScene<CoverScene>("Cover", &cover, [&] { secondFinal = true; });
    stepUntil([&] { return first.isCompleted() && second.isCompleted(); });

    EXPECT_TRUE(logContains("Can't load scene Cover. Other scene is loading", LogLevel::Exception));
    EXPECT_TRUE(logContains("Can't finish getFinishLoadingTask scene not loaded", LogLevel::Exception));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(cover, nullptr);
    EXPECT_EQ(GameScene::activeScene(), board);
    EXPECT_TRUE(firstFinal);
    EXPECT_TRUE(secondFinal);
}

// One row of the table: the scene name to open as a BoardScene, and the log text that tells this
// failure from the others.
struct FailedLoad {
    const char* scene;
    const char* logged;
};

// Registers three scenes that fail in different ways. The fourth name in the table,
// "Unregistered", is left out here on purpose, as its absence is the failure.
class FailedSceneLoadTest : public ScenesTest, public ::testing::WithParamInterface<FailedLoad> {
protected:
    FailedSceneLoadTest() {
        engine().scenes().registerScene("Broken",
                                        [](engine::GameObject&) { throw std::runtime_error("no such picture"); });
        registerScene<TownScene>("WrongClass");
        engine().scenes().registerScene("NoScene", [](engine::GameObject& root) { root.addComponent<ui::Panel>(); });
    }
};

// A load that brings no scene of the awaited class must not leave the lock or the switch taken: the final
// callback runs, and the next scene opens normally.
TEST_P(FailedSceneLoadTest, FreesTheLockAndTheSwitchAndCallsTheFinalCallback) {
    // A Ref is held instead of a plain pointer because Town is destroyed when Board opens, and the
    // last check asks the Ref whether its object is still alive.
    engine::Ref<TownScene> town = openSceneNow<TownScene>("Town");
    BoardScene* opened = nullptr;
    bool finalCalled = false;
    stepUntilCompleted(openScene<BoardScene>(GetParam().scene, &opened, [&] { finalCalled = true; }));

    EXPECT_EQ(opened, nullptr);
    EXPECT_TRUE(finalCalled);
    EXPECT_TRUE(logContains(GetParam().logged));
    EXPECT_TRUE(logContains("Can't finish getFinishLoadingTask scene not loaded"));
    EXPECT_FALSE(ISceneLayer::isSceneLoadingLocked());
    EXPECT_EQ(GameScene::activeScene(), town.get());
    // The scene that stays takes back its routes.
    step(13);
    EXPECT_FALSE(routesBlocked(*town));

    // The real proof of recovery: a lock or a switch left taken by the failed load would keep this
    // scene from opening.
    BoardScene* board = openSceneNow<BoardScene>("Board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(GameScene::activeScene(), board);
    EXPECT_FALSE(town);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, FailedSceneLoadTest,
    ::testing::Values(FailedLoad{"Unregistered", "no scene of that name is registered"},
                      FailedLoad{"Broken", "no such picture"}, FailedLoad{"WrongClass", "Scene of wrong type created"},
                      FailedLoad{"NoScene", "Scene NoScene was loaded but no scene of the awaited class took over"}));

TEST_F(ScenesTest, ASceneOfTheWrongClassIsDestroyedWhileTheSwitchWaitsForTheRightOne) {
    TownScene* town = nullptr;
    async::Task<> load = openScene<TownScene>("Town", &town);
    // Another scene arrives first, from a load of its own.
    std::shared_ptr<engine::SceneLoadOperation> other = engine().scenes().loadSceneAsync("Board");
    stepUntilCompleted(load);

    EXPECT_TRUE(logContains("Scene of wrong type created", LogLevel::Error));
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(GameScene::activeScene(), town);
    // The loaded scene itself is still known by name, but it has no root objects left.
    EXPECT_EQ(engine().scenes().sceneByName("Board")->rootCount(), 0u);
}

TEST_F(ScenesTest, ASceneCreatedWithoutASwitchIsDestroyedOnlyWhenAnotherSceneIsActive) {
    std::shared_ptr<engine::SceneLoadOperation> first = engine().scenes().loadSceneAsync("Town");
    stepUntil([&] { return first->isDone(); });
    auto* alone = first->scene()->rootObjects().at(0)->getComponent<TownScene>();
    ASSERT_NE(alone, nullptr);
    // Loading a scene directly creates it without a switch, so it is not made active. It survives
    // because there is no active scene beside it.
    EXPECT_EQ(GameScene::activeScene(), nullptr);
    EXPECT_FALSE(alone->switchTask().has_value());
    EXPECT_EQ(alone->myDepth(), 20);
    EXPECT_FALSE(logContains("Scene without parent"));

    // Opening Board through a switch makes it the active scene. That is the only condition that
    // differs for the stray below, and now the stray is destroyed.
    openSceneNow<BoardScene>("Board");
    std::shared_ptr<engine::SceneLoadOperation> stray = engine().scenes().loadSceneAsync("Cover");
    stepUntil([&] { return stray->isDone(); });
    step();
    EXPECT_TRUE(logContains("Scene without parent", LogLevel::Error));
    EXPECT_EQ(stray->scene()->rootCount(), 0u);
}

TEST_F(ScenesTest, AToastWithoutAToastViewerIsLoggedAndNotShown) {
    TownScene* town = openSceneNow<TownScene>("Town");
    town->showToast("Saved");
    EXPECT_TRUE(logContains("The scene should have ToastViewer to be able to display toasts", LogLevel::Error));
}

}  // namespace
}  // namespace bw::test
