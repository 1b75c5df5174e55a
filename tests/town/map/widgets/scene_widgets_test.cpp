/*
 * Exercises the widgets that sit over the town: the snapshot picture, the text timer, the table's
 * shaking, the skip panel and the girl's clips. The snapshot tests need a drawn town and steer the
 * panel through the shared count of open pop-ups, with test doubles answering for scripts and
 * floating remarks. The other tests open the town without drawing it and assemble the component
 * they need by hand. Durations are checked by stepping engine time to just before and just after a
 * limit.
 */
#include "support/map/town_fixture.h"

#include "core/time/backend_time_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/world_camera.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/texture.h"
#include "screens/shared/table_sprite.h"
#include "shell/popups/pop_up.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/views/snapshot_handler.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"
#include "support/log_capture.h"
#include "town/map/camera/iso_input.h"
#include "town/map/seams/task_script_player.h"
#include "town/map/widgets/girl_end_level.h"
#include "town/map/widgets/skip_panel.h"
#include "town/map/widgets/snapshot_panel.h"
#include "town/map/widgets/table_shaking_animation.h"
#include "town/map/widgets/text_timer.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class ScriptPlayer : public ITaskScriptPlayer {
public:
    // Finishes within the call, so whoever waits for the change goes on at once; the task is
    // ignored.
    void showChangeVariationForTask(const SerTaskPtr&, CallbackVoid done) override {
        if (done) done();
    }
    bool isTaskRunning() const override { return running; }
    // Set by a test to pretend that a script is playing.
    bool running = false;
};

class Dialogs : public IFloatingDialogs {
public:
    void stopAllDialogs() override { ++stops; }
    int stops = 0;
};

// The drawn town under a snapshot panel, with a script player and floating remarks.
class SnapshotPanelTest : public test::TownFixture {
protected:
    SnapshotPanelTest() {
        TaskScriptPlayerSeam::install(&player);
        FloatingDialogsSeam::install(&dialogs);
    }
    // The seams were given the addresses of members, so they are cleared here, before player and
    // dialogs are destroyed. The pop-up count is shared by the whole process and is set back to 0
    // even when a test stops early on a failed ASSERT.
    ~SnapshotPanelTest() override {
        PopUp::setPopUpsWithSnapshotsNumber(0);
        TaskScriptPlayerSeam::install(nullptr);
        FloatingDialogsSeam::install(nullptr);
    }

    // Builds the panel by hand over a drawn town. The snapshot handler is pointed at the town's
    // own camera, which lets cameraOff see the freeze. The step comes last, when all links are
    // set, so the panel's first frame finds them.
    void openPanel() {
        openTown(1);
        drawTown();
        engine::GameObject* object = engine::GameObject::create("Snapshot", uiRoot);
        panel = object->addComponent<SnapshotPanel>();
        panel->snapshotPanel = object->addComponent<ui::Panel>();
        panel->texture = engine::GameObject::create("Picture", object)->addComponent<ui::Texture>();
        panel->tween = object->addComponent<UTweenManager>();
        panel->worldRenderer = renderer;
        camera = object->addComponent<SnapshotHandler>();
        camera->targetCamera = input->gameObject().getComponent<render::WorldCamera>();
        panel->snapshotHandler = camera;
        step();
    }
    // A camera with an empty culling mask draws no layer, which is how the frozen town shows
    // itself here.
    bool cameraOff() const { return input->gameObject().getComponent<render::WorldCamera>()->cullingMask == 0; }

    ScriptPlayer player;
    Dialogs dialogs;
    SnapshotPanel* panel = nullptr;
    SnapshotHandler* camera = nullptr;
};

TEST_F(SnapshotPanelTest, APopUpShowsThePictureAndFreezesTheTownUntilItCloses) {
    openPanel();
    PopUp::setPopUpsWithSnapshotsNumber(1);
    step();
    EXPECT_TRUE(panel->isAddSnapshotRunning);
    EXPECT_EQ(dialogs.stops, 1);
    // The picture takes some frames to make, so the loop steps until the flag is set instead of
    // counting frames.
    ASSERT_TRUE(loop.stepUntil([this] { return panel->isSnapshotCreated; }));
    EXPECT_TRUE(cameraOff());
    EXPECT_TRUE(panel->texture->gameObject().activeSelf());
    EXPECT_NE(std::ranges::find(heroes->calls, "hide"), heroes->calls.end());

    PopUp::setPopUpsWithSnapshotsNumber(2);
    step(3);
    EXPECT_EQ(dialogs.stops, 1) << "a second pop-up changes nothing";

    PopUp::setPopUpsWithSnapshotsNumber(0);
    step();
    EXPECT_TRUE(panel->isRemovalPlanned());
    // Closing only plans the removal. After 0.2 s the 0.3 s pause is still running; the next 0.2 s
    // makes 0.4 s, and the picture is gone.
    stepSeconds(0.2);
    EXPECT_TRUE(panel->isSnapshotCreated) << "removed 0.3 s later";
    stepSeconds(0.2);
    EXPECT_FALSE(panel->isSnapshotCreated);
    EXPECT_FALSE(cameraOff());
    EXPECT_EQ(heroes->calls.back(), "resume");
}

TEST_F(SnapshotPanelTest, AClosedWhileTakenPictureIsCompletedThenRemovedAndAReopeningKeepsIt) {
    openPanel();
    PopUp::setPopUpsWithSnapshotsNumber(1);
    step();
    // The count drops one step after it rose, while the picture is still being taken. The panel
    // must finish the picture first, and only then start the pause that leads to its removal.
    PopUp::setPopUpsWithSnapshotsNumber(0);
    ASSERT_TRUE(loop.stepUntil([this] { return panel->isSnapshotCreated; })) << "the picture is completed";
    stepSeconds(0.1);
    // Reopening 0.1 s into the 0.3 s pause has to cancel the planned removal; the 0.5 s that
    // follow would otherwise be more than enough for it.
    PopUp::setPopUpsWithSnapshotsNumber(1);
    stepSeconds(0.5);
    EXPECT_TRUE(panel->isSnapshotCreated) << "re-opened within the pause: the picture stays";
    EXPECT_FALSE(panel->isRemovalPlanned());
    PopUp::setPopUpsWithSnapshotsNumber(0);
    stepSeconds(0.5);
    EXPECT_FALSE(panel->isSnapshotCreated);
}

TEST_F(SnapshotPanelTest, AScriptKeepsTheLiveMapAndTheCharactersAsItLeftThem) {
    openPanel();
    player.running = true;
    PopUp::setPopUpsWithSnapshotsNumber(1);
    step(5);
    EXPECT_FALSE(panel->isAddSnapshotRunning) << "no snapshot while a script plays";
    // The pop-up is still counted as open, so the end of the script is enough to start the
    // snapshot; the count does not have to change again.
    player.running = false;
    ASSERT_TRUE(loop.stepUntil([this] { return panel->isSnapshotCreated; }));
    // A script is running again when the pop-up closes. The picture still goes, but the characters
    // get no "show" call, because the script decides whether they are seen.
    player.running = true;
    PopUp::setPopUpsWithSnapshotsNumber(0);
    stepSeconds(0.5);
    EXPECT_FALSE(panel->isSnapshotCreated);
    EXPECT_EQ(std::ranges::count(heroes->calls, "show"), 0) << "the script's characters are left alone";
}

class SceneWidgetsTest : public test::TownFixture {};

TEST_F(SceneWidgetsTest, ATimerPastItsEndShowsItOnceSignalsOnceThenEmpties) {
    openTown(1);
    // With autoFinish the timer signals once and its text empties; without it there is no signal
    // and the text stays.
    for (const bool autoFinish : {true, false}) {
        engine::GameObject* object = engine::GameObject::create("Timer", uiRoot);
        auto* label = object->addComponent<ui::Label>();
        (void)label;
        auto* candy = object->addComponent<CandyLabel>();
        auto* timer = object->addComponent<TextTimer>();
        timer->targetLabel = candy;
        timer->autoFinish = autoFinish;
        int signals = 0;
        timer->signalTimeIsUp.addListener([&signals] { ++signals; });
        step();
        EXPECT_EQ(candy->text(), "") << "no end time";
        // The end lies 5 s in the past, so time is up from the beginning. Text and signal are read
        // without a step, which means setTimeEnd has to produce both itself.
        timer->setTimeEnd(BackendTime::BackendNow() - 5000);
        const std::string shown = candy->text();
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(signals, autoFinish ? 1 : 0);
        stepSeconds(2.5);
        EXPECT_EQ(signals, autoFinish ? 1 : 0) << "once per end time";
        EXPECT_EQ(candy->text().empty(), autoFinish);
        // The listener refers to this round's counter, so the timer is destroyed before the round
        // ends.
        engine::destroy(object);
        step();
    }
}

TEST_F(SceneWidgetsTest, TwoShakesWithinTheLockTimeShakeOnce) {
    openTown(1);
    engine::GameObject* table = engine::GameObject::create("Table", uiRoot);
    auto* shaking = table->addComponent<TableShakingAnimation>();
    shaking->tween = table->addComponent<UTweenManager>();
    engine::GameObject* nodeObject = engine::GameObject::create("Node", table);
    auto* node = nodeObject->addComponent<UTweenable>();
    // The empty entry must be passed over: the running count of 2 is one for the real node, one
    // for the lock and none for the null.
    shaking->shakeNodes = {node, nullptr};
    node->setPosition({10.0f, 20.0f});
    shaking->startShaking();
    EXPECT_EQ(shaking->tween->runningCount(), 2u) << "the node's moves and the lock timer";
    stepSeconds(0.5);
    shaking->startShaking();
    EXPECT_EQ(shaking->tween->runningCount(), 2u) << "the second shake is ignored";
    // Now 0.5 + 0.95 = 1.45 s after the start: the node is back at rest, but the 1.5 s lock still
    // holds. Another 0.1 s gives 1.55 s and releases it.
    stepSeconds(0.95);
    EXPECT_TRUE(shaking->isShakingActive);
    EXPECT_NEAR(node->getPosition().x, 10.0f, 1e-3f) << "the shake ends where it started";
    EXPECT_NEAR(node->getPosition().y, 20.0f, 1e-3f);
    stepSeconds(0.1);
    EXPECT_FALSE(shaking->isShakingActive);
    shaking->startShaking();
    EXPECT_TRUE(shaking->isShakingActive) << "after 1.5 s it shakes again";
}

TEST_F(SceneWidgetsTest, AFruitWobblesSevenDegreesAroundItsRestAndEndlesslyForNoCount) {
    openTown(1);
    engine::GameObject* table = engine::GameObject::create("Table", uiRoot);
    auto* shaking = table->addComponent<TableShakingAnimation>();
    shaking->tween = table->addComponent<UTweenManager>();
    engine::GameObject* fruit = engine::GameObject::create("Fruit", table);
    auto* sprite = fruit->addComponent<TableSprite>();
    sprite->node = fruit->addComponent<UTweenable>();
    sprite->setOriginalRotation(10);
    // The wobble swings 7 degrees to either side of the rest at 10: down to 10 - 7 = 3 after 0.1
    // s, then up to 10 + 7 = 17 after 0.2 s. The last argument is the count, and 0 means without
    // end.
    shaking->showShakingAnimationOfSomeFruits(*sprite, 0.1f, 0.1f, 0);
    step();
    stepSeconds(0.1);
    EXPECT_NEAR(sprite->node->getRotation(), 3.0f, 0.5f);
    stepSeconds(0.1);
    EXPECT_NEAR(sprite->node->getRotation(), 17.0f, 0.5f);
    stepSeconds(3.0);
    EXPECT_EQ(shaking->tween->runningCount(), 1u) << "still wobbling";
    // Starting again on the same sprite must drop the endless wobble. If both ran, the count would
    // stay at 1 after this one ended and the rotation would not rest at 10.
    shaking->showShakingAnimationOfSomeFruits(*sprite, 0.1f, 0.1f, 1);
    stepSeconds(0.5);
    EXPECT_EQ(shaking->tween->runningCount(), 0u) << "a counted wobble replaces the endless one and ends";
    EXPECT_NEAR(sprite->node->getRotation(), 10.0f, 1e-3f);
}

TEST_F(SceneWidgetsTest, TheSkipPanelHidesFromTheStartAndATapSkips) {
    openTown(1);
    engine::GameObject* object = engine::GameObject::create("Skip", uiRoot);
    // The object stays off while its components are added and linked, and is switched on when
    // everything is in place. The panel then hides itself, so the step ends with the object off
    // again.
    object->setActive(false);
    auto* skip = object->addComponent<SkipPanel>();
    skip->skipPanel = object->addComponent<ui::Panel>();
    object->addComponent<ui::Button>();
    skip->tapToSkipButton = object->addComponent<GGButton>();
    object->setActive(true);
    step();
    EXPECT_FALSE(object->activeSelf());
    int skips = 0;
    skip->signalOnSkipClick.addListener([&skips] { ++skips; });
    skip->showSkipPanel();
    EXPECT_TRUE(object->activeSelf());
    // The tap is raised directly on the button's signal. Reporting and hiding both happen inside
    // this call, as no frame is stepped before the checks.
    skip->tapToSkipButton->signalOnClick().invoke();
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(object->activeSelf());
}

// Plays clips at once and says what it played.
class FakeSkeleton : public anim::ISkeletonRenderer {
public:
    // Drops the repeat count, so a clip asked for several times is recorded once.
    void lazyPlayClipMultipleTimes(const anim::SkeletonClip& clip, int, std::function<void()> done) override {
        lazyPlay(clip, std::move(done));
    }
    void lazyPlayInfiniteClip(const anim::SkeletonClip& clip) override { played.push_back("loop " + clip.clipName); }
    void setTimeScale(float) override {}
    const std::optional<anim::SkeletonClip>& clip() const override { return current; }
    // Calls done before returning, so a chain of clips runs to its end inside the call that
    // started it and the tests need no steps.
    void lazyPlay(const anim::SkeletonClip& clip, std::function<void()> done) override {
        played.push_back("once " + clip.clipName);
        if (done) done();
    }
    std::vector<std::string> played;
    std::optional<anim::SkeletonClip> current;
};

TEST_F(SceneWidgetsTest, TheGirlPlaysHerClipsInOrderAndSkipsMissingOnes) {
    openTown(1);
    test::LogCapture log;
    FakeSkeleton skeleton;
    auto* girl = engine::GameObject::create("Girl")->addComponent<GirlEndLevel>();
    girl->skeletonRenderer = &skeleton;
    girl->clipStart = anim::SkeletonClip{"fx", "shine"};
    girl->clipDown = anim::SkeletonClip{"fx", "dust"};
    girl->clipLoopClap = anim::SkeletonClip{"fx", "energy"};
    int ended = 0;
    girl->signalStartAnimationEnded.addListener([&ended] { ++ended; });
    // The end of "shine" leads on to the jar loop, which was left unset. The gap is logged, and
    // the signal is raised all the same so that listeners are not left waiting.
    girl->showJarAnimation();
    EXPECT_EQ(ended, 1) << "raised although the jar loop is missing";
    EXPECT_TRUE(log.contains("ClipLoopJar in GirlEndLevel is missing"));
    girl->hideJarAnimation();
    EXPECT_EQ(skeleton.played, (std::vector<std::string>{"once shine", "once dust", "loop energy"}));

    // Without a start clip nothing plays and nothing ends, so the counter stays at 1 and only the
    // log tells of it.
    girl->clipStart.reset();
    girl->showJarAnimation();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log.contains("ClipStart in GirlEndLevel is missing"));
}

}  // namespace
}  // namespace bw
