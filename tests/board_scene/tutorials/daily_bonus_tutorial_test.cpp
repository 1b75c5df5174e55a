#include "board_scene/tutorials/daily_bonus_tutorial.h"

#include <gtest/gtest.h>

#include <vector>

#include "board_scene/tutorials/recording_tutorial_analytics.h"
#include "board_scene/tutorials/tutorial.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "config/game_features.h"
#include "game/economy/daily_bonus/daily_bonus_manager.h"
#include "platform/ui/button.h"
#include "shell/loading_scene/plain_widgets.h"
#include "support/server/game_holders_scope.h"
#include "support/server/server_fixture.h"
#include "support/ui/ui_fixture.h"

namespace bw {
namespace {

// The town with its wheel and play buttons.
class WheelTown : public ITownTutorialScene, public ITownTutorialServices {
public:
    // The scene is kept by reference and must outlive the town. The services are installed last,
    // when both buttons already exist, and the pointer is global, so the destructor clears it
    // before the town goes away.
    explicit WheelTown(engine::GameObject& scene) : scene_(scene) {
        wheel_ = makeButton("WheelButton", -380.0f, 300.0f);
        play_ = makeButton("PlayButton", 0.0f, -700.0f);
        TownTutorialServices::install(this);
    }
    ~WheelTown() override { TownTutorialServices::install(nullptr); }
    WheelTown(const WheelTown&) = delete;
    WheelTown& operator=(const WheelTown&) = delete;

    engine::GameObject& sceneObject() override { return scene_; }
    std::int32_t sceneDepth() const override { return 0; }
    engine::GameObject* friendsButton() override { return nullptr; }
    SignalVoid* friendsButtonClick() override { return nullptr; }
    // withWheel is read on each call, so a test can take the button away after construction. The
    // button object itself stays in the scene, and only the two wheel getters answer null.
    engine::GameObject* wheelButton() override { return withWheel ? &wheel_->gameObject() : nullptr; }
    SignalVoid* wheelButtonClick() override { return withWheel ? &wheel_->signalOnClick() : nullptr; }
    engine::GameObject* playButton() override { return &play_->gameObject(); }

    ITownTutorialScene* activeTownScene() override { return this; }
    std::int32_t playerLevel() const override { return level; }
    std::int32_t doneMapTasks() const override { return 0; }
    bool isFriendsFeatureEnabled() const override { return false; }
    bool isOnline() const override { return true; }
    bool takeRandomFriend() override { return false; }
    bool areFriendsLoaded() const override { return false; }
    void startCustomTaskAnimation(const std::string&, CallbackVoid callback) override { callback(); }
    bool hasCustomTask(const std::string&) const override { return false; }
    void markWelcomeMade() override {}
    // Holds the callback back instead of running it, which lets a test look at the moment between
    // the start of the lesson and its overlay.
    void nextFrame(CallbackVoid callback) override { frames.push_back(std::move(callback)); }
    void runNextFrame() {
        // The list is moved out before it is run. A callback that posts another one then adds to
        // the emptied member, which waits for the next call, and the loop never walks a vector
        // that is growing.
        auto due = std::move(frames);
        frames.clear();
        for (auto& callback : due) callback();
    }
    Tutorial* overlay() const { return scene_.getComponentInChildren<Tutorial>(); }
    void pressWheel() { wheel_->signalOnClick().invoke(); }

    // Four is the lowest level the first test finds the lesson due at, so the town fits the lesson
    // unless a test changes it.
    std::int32_t level = 4;
    bool withWheel = true;
    std::vector<CallbackVoid> frames;

private:
    GGButton* makeButton(const char* name, float x, float y) {
        engine::GameObject& button = placeObject(name, scene_, x, y);
        addBlock(button, 160, 160, render::Color::fromBytes(120, 180, 220), 1);
        button.addComponent<ui::Button>();
        return button.addComponent<GGButton>();
    }

    engine::GameObject& scene_;
    GGButton* wheel_ = nullptr;
    GGButton* play_ = nullptr;
};

FeatureSwitches wheelOn() {
    FeatureSwitches switches;
    switches.dailyBonusFeature = true;
    return switches;
}

class DailyBonusTutorialTest : public test::UiTest {
protected:
    // The members are already built when this body runs, so the feature switch and the holders are
    // in place. Both managers start afresh first, then the pending record is prepared to
    // completion, and only then is a fresh record published.
    DailyBonusTutorialTest() {
        TutorialManager::relogin();
        DailyBonusManager::relogin();
        stepUntilCompleted(queue.pending.prepareForUse());
        queue.publishFreshRecord();
    }
    // The body runs before any member is destroyed, so both managers are reset while the holders
    // and the queue still exist.
    ~DailyBonusTutorialTest() override {
        DailyBonusManager::relogin();
        TutorialManager::relogin();
    }

    TutorialProgress& lesson() { return TutorialManager::Instance().dailyBonus; }
    void startLesson() {
        DailyBonusTutorial::startTutorial(&town, [this] { ++callbacks; });
    }

    // Declaration order matters here: the switch comes before everything else, and holders refers
    // to queue, so it must be built after it and destroyed before it.
    ScopedFeatureSwitches switches{wheelOn()};
    test::QueueFixture queue;
    test::GameHoldersScope holders{queue};
    test::RecordingTutorialAnalytics analytics;
    WheelTown town{child("ChooseLevelScene")};
    int callbacks = 0;
};

TEST_F(DailyBonusTutorialTest, DueFromLevelFourForAFreeSpinOnly) {
    ASSERT_EQ(DailyBonusManager::Instance().getDailyBonusMode(), DailyBonusMode::Simple);
    EXPECT_FALSE(DailyBonusTutorial::isTimeForTutorial(3));
    EXPECT_TRUE(DailyBonusTutorial::isTimeForTutorial(4));
    EXPECT_TRUE(DailyBonusTutorial::isTimeForTutorial(12));
    {
        // The override lives only in this block, so the check after it turns on the finished
        // record and not on the switch.
        ScopedFeatureSwitches off(FeatureSwitches{false});
        EXPECT_FALSE(DailyBonusTutorial::isTimeForTutorial(12)) << "the wheel is not available";
    }
    lesson().markAsFinished();
    EXPECT_FALSE(DailyBonusTutorial::isTimeForTutorial(12)) << "once";
}

TEST_F(DailyBonusTutorialTest, TheOverlayCirclesTheWheelButtonAndItsPressEndsTheLessonThenCallsBack) {
    startLesson();
    EXPECT_EQ(town.overlay(), nullptr) << "the overlay waits for the next frame";
    town.runNextFrame();
    Tutorial* overlay = town.overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(lesson().isActive());
    ASSERT_TRUE(overlay->overlay->hole());
    EXPECT_FLOAT_EQ(overlay->overlay->hole()->centre.x, -380.0f);
    EXPECT_FLOAT_EQ(overlay->overlay->hole()->centre.y, 300.0f);
    EXPECT_FLOAT_EQ(overlay->overlay->hole()->radii.x, 150.0f);
    EXPECT_EQ(overlay->girl.label->text(), "Open the game every day to get prizes from the magic wheel!");
    // The arrow stands one hole radius of 150 away on each axis: -380 + 150 = -230 across and 300
    // - 150 = 150 up.
    EXPECT_FLOAT_EQ(overlay->tutorialArrow->transform().localPosition().x, -230.0f);
    EXPECT_FLOAT_EQ(overlay->tutorialArrow->transform().localPosition().y, 150.0f);
    EXPECT_EQ(callbacks, 0);

    town.pressWheel();
    EXPECT_TRUE(lesson().isFinished());
    EXPECT_FALSE(TutorialManager::Instance().isTutorialActive());
    EXPECT_EQ(callbacks, 1);
    // A second press on the same button shows that the lesson stopped listening: the count stays
    // at 1.
    town.pressWheel();
    EXPECT_EQ(callbacks, 1) << "the button's listener went with the lesson";
}

TEST_F(DailyBonusTutorialTest, SkippingTheOverlayCallsBackAndFinishesTheLesson) {
    startLesson();
    town.runNextFrame();
    Tutorial* overlay = town.overlay();
    ASSERT_NE(overlay, nullptr);
    overlay->signalSkipTutorialClick.invoke();
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(lesson().isFinished());
    // Skip and continue both lead to the end of the lesson, so the second signal checks that the
    // callback is not run again.
    overlay->signalContinueTutorialClick.invoke();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(DailyBonusTutorialTest, WithoutAWheelButtonTheLessonWaitsForALaterLaunch) {
    // Without a button to circle, the callback still runs, so the caller is not left waiting,
    // while the record stays startable and the lesson can come back.
    town.withWheel = false;
    startLesson();
    town.runNextFrame();
    EXPECT_EQ(town.overlay(), nullptr);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(lesson().isFinished());
    EXPECT_TRUE(lesson().canStart());
}

TEST_F(DailyBonusTutorialTest, TheTownListTriesTheWheelsLessonBeforeTheFriendsLesson) {
    const std::vector<ChooseTutorialRunner>& runners = ChooseLevelTutorials::tutorials();
    ASSERT_GE(runners.size(), 2u);
    // The front runner is asked with level 4, the same level the town reports when miniRoute goes
    // through the list.
    EXPECT_TRUE(runners.front().isTimeForTutorial(4));
    ChooseLevelTutorials::miniRoute([this] { ++callbacks; });
    town.runNextFrame();
    EXPECT_NE(town.overlay(), nullptr) << "the first due runner is the wheel's";
}

}  // namespace
}  // namespace bw
