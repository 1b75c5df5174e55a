/*
 * Checks when a game reload starts, what it hands to the log-in and how it ends. The log-in slot
 * is replaced by a stub that only stores the final task and the callback, so a reload stays open
 * until finishReLogin runs that callback. The number of stored final tasks is therefore the number
 * of reloads started. Server time validity decides whether a finished reload is followed by
 * another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/subjects/manual_subject_context.h"
#include "core/time/backend_time_manager.h"
#include "core/time/time_utils_ms.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading_scene/entry_fixture.h"
#include "shell/loading_scene/load_game.h"
#include "shell/loading_scene/load_game_services.h"
#include "shell/loading_scene/loading_scene.h"

namespace bw {
namespace {

class ReloadTest : public test::EntryFixture {
protected:
    ReloadTest() {
        LoadGameServices& services = LoadGameServices::current();
        // Nothing is run here; a test can act while the reload is open and then end it itself.
        services.reAuthenticateUsingData = [this](ILoadingTaskV2Ptr task, CallbackVoid callback) {
            finalTasks.push_back(task);
            pendingCallback = std::move(callback);
        };
        services.isGameLoadingInProcess = [this] { return logInRunning; };
        services.townSceneLoadingTask = [] { return LoadingTaskV2::create("town", [] {}); };
    }

    // The in-progress state is static and would carry over into the next test, so an open reload
    // is finished first. The time has to be valid before the callback runs, since invalid time at
    // that point starts another reload.
    void TearDown() override {
        // A reload left open ends with valid server time, so that it starts no other.
        if (pendingCallback) {
            if (BackendTimeManager* manager = BackendTimeManager::Instance())
                manager->setBackendTime(TimeUtilsMS::DeviceNow());
            finishReLogin();
        }
        EXPECT_FALSE(LoadGame::isTimeUpdateInProgress());
        managersContext.unsubscribeAll();
        EntryFixture::TearDown();
    }

    void finishReLogin() {
        // The member is cleared before the call because the callback may start a new reload, which
        // stores its own callback there. Clearing it afterwards would lose that one.
        CallbackVoid callback = std::move(pendingCallback);
        pendingCallback = nullptr;
        callback();
    }

    // The application in the background for `seconds`, with the reload subscribed as the game-server client does.
    void pauseFor(double seconds) {
        // Time is valid before the subscription, so only the pause can ask for a reload. The clock
        // moves between the two pause calls, so the whole span counts as background time.
        startValidServerTime();
        BackendTimeManager::Instance()->isBackendTimeUpdateRequired().subscribe(
            &managersContext, [](const bool& required) { LoadGame::updateBackendTime(required); }, true);
        step();
        engine().setApplicationPaused(true);
        clock().advanceSeconds(seconds);
        engine().setApplicationPaused(false);
        step();
    }

    void startValidServerTime() {
        BackendTimeManager::start();
        BackendTimeManager::Instance()->setBackendTime(TimeUtilsMS::DeviceNow());
    }

    // One entry for each reload that reached the log-in, in order.
    std::vector<ILoadingTaskV2Ptr> finalTasks;
    CallbackVoid pendingCallback;
    bool logInRunning = false;
    ManualSubjectContext managersContext;
};

TEST_F(ReloadTest, AReloadReLogsInWithTheFirstSceneTaskAndEndsInItsCallback) {
    startValidServerTime();
    bool called = false;
    LoadGame::reloadGame(nullptr, [&called] { called = true; });
    ASSERT_EQ(finalTasks.size(), 1u);
    // The log-in receives a wrapper task, not the "town" task itself.
    EXPECT_EQ(finalTasks[0]->taskId(), "[DelayedTask]");
    EXPECT_TRUE(LoadGame::isTimeUpdateInProgress());
    finishReLogin();
    EXPECT_TRUE(called);
    EXPECT_FALSE(LoadGame::isTimeUpdateInProgress());
    EXPECT_TRUE(logContains("[LoadGame] Game Reload Complete", engine::LogLevel::Warning));
}

// Three calls that must start nothing: one during an open reload, one while a log-in runs, and one
// that says no update is required.
TEST_F(ReloadTest, ATimeReloadDuringAReloadOrALogInChangesNothing) {
    startValidServerTime();
    LoadGame::reloadGame();
    LoadGame::updateBackendTime(true);
    EXPECT_EQ(finalTasks.size(), 1u);
    EXPECT_TRUE(logContains("[LoadGame] backend reload is in process", engine::LogLevel::Warning));
    finishReLogin();

    logInRunning = true;
    LoadGame::updateBackendTime(true);
    EXPECT_EQ(finalTasks.size(), 1u);
    logInRunning = false;
    LoadGame::updateBackendTime(false);
    EXPECT_EQ(finalTasks.size(), 1u);
}

TEST_F(ReloadTest, AReloadThatLeavesServerTimeInvalidStartsAnother) {
    startValidServerTime();
    LoadGame::reloadGame();
    // Invalidated while the reload is open, so the check at its end finds it invalid. The second
    // reload is left open and TearDown ends it.
    BackendTimeManager::Instance()->markTimeAsInvalid();
    finishReLogin();
    EXPECT_TRUE(logContains("[LoadGame] game loading finished but time is still invalid. Reload again",
                            engine::LogLevel::Error));
    EXPECT_EQ(finalTasks.size(), 2u);
}

TEST_F(ReloadTest, APauseLongerThanFiveMinutesCausesOneReload) {
    // One millisecond over the limit of 5 * 60 = 300 s; the next test shows that exactly 300 s is
    // not enough.
    pauseFor(300.001);
    EXPECT_EQ(finalTasks.size(), 1u);
    EXPECT_TRUE(logContains("[LoadGame] backend time reload required", engine::LogLevel::Warning));
}

TEST_F(ReloadTest, APauseOfFiveMinutesIsNoReload) {
    pauseFor(300.0);
    EXPECT_TRUE(finalTasks.empty());
}

// The redirect slot is asked on each call. An empty slot and a slot that returns a null task both
// lead to the town.
TEST_F(ReloadTest, TheFirstSceneIsTheTutorialRedirectWhenThereIsOne) {
    EXPECT_EQ(LoadGame::createOpenFirstSceneTask()->taskId(), "town");
    LoadGameServices::current().redirectOnStart = [] { return LoadingTaskV2::create("welcome", [] {}); };
    EXPECT_EQ(LoadGame::createOpenFirstSceneTask()->taskId(), "welcome");
    LoadGameServices::current().redirectOnStart = [] { return ILoadingTaskV2Ptr(); };
    EXPECT_EQ(LoadGame::createOpenFirstSceneTask()->taskId(), "town");
}

}  // namespace
}  // namespace bw
