/*
 * Tests the tutorials that start from the town: the launch step that picks a due one, the friends
 * lesson, custom task scripts and the welcome flow. A fake town installs itself as the town
 * services and holds next-frame callbacks until a test releases them, so the state before and
 * after the frame can be checked apart. The tutorial list and the manager are global, so the
 * fixture puts back the list and renews the manager around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_scene/tutorials/choose_level_tutorials.h"
#include "board_scene/tutorials/friends_tutorial.h"
#include "board_scene/tutorials/recording_tutorial_analytics.h"
#include "board_scene/tutorials/tutorial.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "platform/ui/button.h"
#include "shell/loading/i_loading_task_context.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading_scene/plain_widgets.h"
#include "support/server/game_holders_scope.h"
#include "support/server/server_fixture.h"
#include "support/ui/ui_fixture.h"

namespace bw {
namespace {

// The town scene with its friends button, and the town's services as the test sets them.
class FakeTown : public ITownTutorialScene, public ITownTutorialServices {
public:
    // The button is placed at x 300 and y 700, and the skip test expects the overlay's hole to be
    // centred on that x. The services keep a plain pointer to this object, which is why the
    // destructor clears it and copying is deleted.
    explicit FakeTown(engine::GameObject& scene) : scene_(scene) {
        engine::GameObject& button = placeObject("FarmFriendsButton", scene, 300.0f, 700.0f);
        addBlock(button, 160, 160, render::Color::fromBytes(120, 180, 220), 1);
        button.addComponent<ui::Button>();
        friendsButton_ = button.addComponent<GGButton>();
        TownTutorialServices::install(this);
    }
    ~FakeTown() override { TownTutorialServices::install(nullptr); }
    FakeTown(const FakeTown&) = delete;
    FakeTown& operator=(const FakeTown&) = delete;

    engine::GameObject& sceneObject() override { return scene_; }
    std::int32_t sceneDepth() const override { return 0; }
    engine::GameObject* friendsButton() override { return &friendsButton_->gameObject(); }
    SignalVoid* friendsButtonClick() override { return &friendsButton_->signalOnClick(); }

    ITownTutorialScene* activeTownScene() override { return this; }
    std::int32_t playerLevel() const override { return level; }
    std::int32_t doneMapTasks() const override { return done; }
    bool isFriendsFeatureEnabled() const override { return friendsOn; }
    bool isOnline() const override { return true; }
    bool takeRandomFriend() override { return true; }
    bool areFriendsLoaded() const override { return true; }
    // Calls back before returning, so a script has already ended when the call that started it
    // comes back.
    void startCustomTaskAnimation(const std::string& taskId, CallbackVoid callback) override {
        scripts.push_back(taskId);
        callback();
    }
    // One fixed id is unknown, which gives the tests a way into the missing task path.
    bool hasCustomTask(const std::string& taskId) const override { return taskId != "no-such-task"; }
    void markWelcomeMade() override { ++welcomesMade; }
    void nextFrame(CallbackVoid callback) override { frames.push_back(std::move(callback)); }
    // The list is moved out before anything runs, so a callback that asks for another frame is
    // kept for the next call and does not grow the vector being walked. The clear gives the
    // moved-from vector a known empty state.
    void runNextFrame() {
        auto due = std::move(frames);
        frames.clear();
        for (auto& callback : due) callback();
    }
    Tutorial* overlay() const { return scene_.getComponentInChildren<Tutorial>(); }
    void pressFriends() { friendsButton_->signalOnClick().invoke(); }

    // Tests write these fields directly, and the getters above read them at call time, so a change
    // counts from the next query on.
    std::int32_t level = 1;
    std::int32_t done = 0;
    bool friendsOn = false;
    int welcomesMade = 0;
    std::vector<std::string> scripts;
    std::vector<CallbackVoid> frames;

private:
    engine::GameObject& scene_;
    engine::Ref<GGButton> friendsButton_;
};

// Reports every requirement as done and drops progress, so a loading task can be executed on its
// own.
struct NoLoadingContext : ILoadingTaskContext {
    void setProgress(float) override {}
    void markAsDone(const LoadingRequirement&) override {}
    bool isDone(const LoadingRequirement&) const override { return true; }
};

class MapTutorialsTest : public test::UiTest {
protected:
    // Drops any manager left from before, then runs the queue's preparation to its end before a
    // fresh record is published.
    MapTutorialsTest() {
        TutorialManager::relogin();
        stepUntilCompleted(queue.pending.prepareForUse());
        queue.publishFreshRecord();
    }
    // Puts back the list that a test may have replaced; without this its runners, which capture
    // this, would outlive the fixture.
    ~MapTutorialsTest() override {
        ChooseLevelTutorials::tutorials() = saved_;
        TutorialManager::relogin();
    }

    TutorialProgress& friends() { return TutorialManager::Instance().friends; }
    // A runner that is due from that level and records its starts.
    ChooseTutorialRunner runner(const std::string& name, std::int32_t fromLevel, int callbacks) {
        // The first function is the due check, the second the start. The start calls back in the
        // same call as many times as asked, so 2 imitates a tutorial that reports its end twice.
        return {[fromLevel](std::int32_t level) { return level >= fromLevel; },
                [this, name, callbacks](ITownTutorialScene*, CallbackVoid callback) {
                    started.push_back(name);
                    for (int i = 0; i < callbacks; ++i) callback();
                }};
    }

    test::QueueFixture queue;
    // Built from the queue, so it has to be declared after it.
    test::GameHoldersScope holders{queue};
    test::RecordingTutorialAnalytics analytics;
    FakeTown town{child("ChooseLevelScene")};
    std::vector<std::string> started;
    int launches = 0;
    CallbackVoid launchGoesOn = [this] { ++launches; };

private:
    // Copied while the fixture is built, before a test body can change the list.
    std::vector<ChooseTutorialRunner> saved_ = ChooseLevelTutorials::tutorials();
};

TEST_F(MapTutorialsTest, TheLaunchStepRunsOnlyTheFirstDueTutorialAndGoesOnOnce) {
    // At level 4 both runners are due, as 4 reaches both 4 and 1, so the order in the list decides
    // and the friends runner must not start.
    ChooseLevelTutorials::tutorials() = {runner("wheel", 4, 2), runner("friends", 1, 1)};
    town.level = 4;
    ChooseLevelTutorials::miniRoute(launchGoesOn);
    EXPECT_EQ(started, (std::vector<std::string>{"wheel"}));
    EXPECT_EQ(launches, 1) << "a tutorial that calls back twice continues the launch once";

    // Level 2 is below the wheel's 4, so the choice moves on to the friends runner, and the launch
    // count goes from 1 to 2.
    town.level = 2;
    ChooseLevelTutorials::miniRoute(launchGoesOn);
    EXPECT_EQ(started, (std::vector<std::string>{"wheel", "friends"}));
    EXPECT_EQ(launches, 2);
}

TEST_F(MapTutorialsTest, WithNothingDueTheLaunchGoesOnAtOnce) {
    // The list is left as it was here. With the feature on, 29 done tasks do not start the friends
    // lesson, while the skip test below starts it with 30.
    town.level = 3;
    town.done = 29;
    town.friendsOn = true;
    ChooseLevelTutorials::miniRoute(launchGoesOn);
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(town.scripts.empty());
}

TEST_F(MapTutorialsTest, EnsureOnlyOnceCallsOnItsFirstCall) {
    int calls = 0;
    const CallbackVoid once = ChooseLevelTutorials::ensureOnlyOnce([&calls] { ++calls; });
    once();
    once();
    once();
    EXPECT_EQ(calls, 1);
}

TEST_F(MapTutorialsTest, WithTheFriendsFeatureOffTheLessonAnswersFalseAtOnce) {
    std::vector<bool> answers;
    // Called directly, without the launch step's due check, so the lesson itself has to notice
    // that the feature is off.
    FriendsTutorial::startTutorial([&answers](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(town.scripts.empty());
    EXPECT_EQ(town.overlay(), nullptr);
}

TEST_F(MapTutorialsTest, SkippingTheFriendsLessonFinishesIt) {
    town.friendsOn = true;
    town.done = 30;
    ChooseLevelTutorials::miniRoute(launchGoesOn);
    // The fake town ends the script within the call, so the script is already over here while the
    // overlay still sits in the queued frames.
    EXPECT_EQ(town.scripts, std::vector<std::string>{"special-visitfriends-tutorial"});
    EXPECT_EQ(town.overlay(), nullptr) << "the overlay waits for the next frame";
    town.runNextFrame();
    Tutorial* overlay = town.overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(friends().isActive());
    ASSERT_TRUE(overlay->overlay->hole());
    EXPECT_FLOAT_EQ(overlay->overlay->hole()->centre.x, 300.0f);
    EXPECT_FLOAT_EQ(overlay->overlay->hole()->radii.x, 100.0f);
    EXPECT_EQ(overlay->girl.label->text(), "Tap this icon to check your friends.");
    EXPECT_FLOAT_EQ(overlay->tutorialArrow->transform().localPosition().y, 900.0f);
    // The launch is held for as long as the lesson is open and goes on only with the skip below.
    EXPECT_EQ(launches, 0);

    overlay->signalSkipTutorialClick.invoke();
    // Skipping ends at step 2 with the lesson finished, unlike a press on the button, which leaves
    // it at step 1 and unfinished.
    EXPECT_EQ(friends().progressId, 2);
    EXPECT_TRUE(friends().isFinished());
    EXPECT_FALSE(TutorialManager::Instance().isTutorialActive());
    EXPECT_EQ(launches, 1);
}

TEST_F(MapTutorialsTest, PressingTheFriendsButtonLeavesTheLessonAtStepOneForTheFriendsList) {
    town.friendsOn = true;
    town.done = 30;
    std::vector<bool> answers;
    FriendsTutorial::startTutorial([&answers](bool ok) { answers.push_back(ok); });
    town.runNextFrame();
    ASSERT_NE(town.overlay(), nullptr);
    town.pressFriends();
    EXPECT_EQ(friends().progressId, 1);
    EXPECT_FALSE(friends().isFinished());
    EXPECT_EQ(answers, std::vector<bool>{true});

    // The step is set back by hand to see whether the press is still heard: the second press makes
    // it 1 again, yet the list of answers keeps its single entry.
    friends().progressId = 0;
    town.pressFriends();
    EXPECT_EQ(friends().progressId, 1) << "the listener stays after the end";
    EXPECT_EQ(answers, std::vector<bool>{true}) << "and calls back no more";
}

TEST_F(MapTutorialsTest, TheWelcomeScriptPlaysOnTheNextFrameBetweenItsFirstSessionSteps) {
    int ended = 0;
    // The greeting and the start step come within this call, while the script and the finish step
    // wait for the next frame.
    TutorialManager::showWelcomeDialog([&ended] { ++ended; });
    EXPECT_EQ(town.welcomesMade, 1) << "the script greets instead of the character";
    EXPECT_EQ(analytics.steps, std::vector<FirstSessionStep>{FirstSessionStep::InitialDialog_DialogStart});
    EXPECT_TRUE(town.scripts.empty());
    EXPECT_EQ(ended, 0);

    town.runNextFrame();
    EXPECT_EQ(town.scripts, std::vector<std::string>{"tutorial-first-game-launch"});
    EXPECT_EQ(analytics.steps, (std::vector<FirstSessionStep>{FirstSessionStep::InitialDialog_DialogStart,
                                                              FirstSessionStep::InitialDialog_DialogFinished}));
    EXPECT_EQ(ended, 1);
}

TEST_F(MapTutorialsTest, AMissingCustomTaskCallsBackAtOnceWithoutReports) {
    int ended = 0;
    TutorialManager::showCustomTask("no-such-task", [&ended] { ++ended; });
    // The callback comes without a frame being run, and no frame is queued either.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(town.frames.empty());
    EXPECT_TRUE(town.scripts.empty());
    EXPECT_TRUE(analytics.steps.empty());
}

TEST_F(MapTutorialsTest, TheWelcomeFlowsTownTaskEndsInTheBoardWithTheWelcomeFinished) {
    CallbackVoid welcomeEnded;
    // Keeps the end callback instead of calling it, so the test decides when the welcome is over.
    TutorialManager::setWelcomeTownTask([&welcomeEnded](CallbackVoid ended) {
        welcomeEnded = std::move(ended);
        return LoadingTaskV2::empty();
    });
    const ILoadingTaskV2Ptr first = TutorialManager::Instance().redirectOnStart();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(town.welcomesMade, 0) << "the town's task is built when the delayed task runs";
    NoLoadingContext context;
    EXPECT_TRUE(first->execute(context).isCompleted());
    EXPECT_EQ(town.welcomesMade, 1);
    ASSERT_TRUE(welcomeEnded);
    EXPECT_TRUE(TutorialManager::Instance().welcomeDialog.isActive());

    welcomeEnded();
    EXPECT_TRUE(TutorialManager::Instance().welcomeDialog.isFinished());
    EXPECT_FALSE(TutorialManager::Instance().isTutorialActive());
    EXPECT_EQ(analytics.steps, std::vector<FirstSessionStep>{FirstSessionStep::MergeScene_StartLoading});
    // The stored function refers to the local callback above, so it is removed before that
    // variable goes out of scope.
    TutorialManager::setWelcomeTownTask(nullptr);
}

}  // namespace
}  // namespace bw
