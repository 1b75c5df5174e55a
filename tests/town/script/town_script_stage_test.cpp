/*
 * Checks how a town script stage, the script player that runs on it and the seam that starts
 * scripts behave at their edges. One test calls a stage with empty links directly, and another
 * puts such a stage under a player to see how a whole script ends. The seam test instead gives the
 * player a fake stage whose pending steps are released by hand, so the state in the middle of a
 * script can be read. The last test records the audio output of a player built for the town. In
 * the tests that create a bare player, the stage is assigned before a script starts.
 */
#include "town/script/town_script_stage.h"
#include "platform/audio/recording_output.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"
#include "town/script/fake_script_stage.h"
#include "town/script/task_script_player_seam.h"
#include "town/script/tasks_action_viewer.h"
#include "town/script/tasks_action_viewer_layout.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

using test::makeTask;
using Kind = TaskActionType;

class TownScriptStageTest : public test::EngineFixture {};

// A town whose parts have all gone still answers every call and calls back at once.
TEST_F(TownScriptStageTest, WithoutItsPartsEveryCallIsSafeAndCallsBack) {
    TownScriptStage stage(TownScriptStage::Links{});
    EXPECT_TRUE(stage.isMapDestroyed());
    stage.blockRoutes();
    stage.unblockRoutes();
    stage.pauseHeroes();
    stage.hideAllHeroes();
    stage.showAllHeroes();
    stage.resumeHeroes();
    stage.stopFloatingDialogs(0.2f);
    stage.setTemporaryZoom(1.0f);
    stage.removeTemporaryZoom();
    stage.setTaskPinsVisible(false);
    stage.setPanelVisible(true);
    stage.setPanelDepth(3);
    stage.stopFollowing();
    stage.catchUpFollow();
    stage.hideHero("Hero");
    stage.transitGroup("garden", "garden_2", {});
    EXPECT_EQ(stage.hero("Hero"), nullptr);
    EXPECT_FALSE(stage.vertexIsoPosition("alice_home"));
    EXPECT_EQ(stage.mapObject("fountain"), nullptr);
    EXPECT_FALSE(stage.hasStateGroup("garden"));
    EXPECT_FALSE(stage.groupScreenCenter("garden"));
    EXPECT_FALSE(stage.groupState("garden"));
    EXPECT_EQ(stage.getVisibleHero("Hero"), nullptr);
    EXPECT_EQ(stage.someTimeLater(), nullptr);

    // Nothing steps the engine between these calls and the check, so a callback put off to a later
    // frame would go uncounted.
    int called = 0;
    stage.moveCamera({1.0f, 2.0f, 0.0f}, [&called] { ++called; });
    stage.wait(1.0f, [&called] { ++called; });
    SerDialog dialog;
    dialog.id = "d_intro";
    // The weights tell failure from success: a failed dialog adds 1, giving 1 + 5 = 6 with the
    // other five callbacks, while a successful one would give 105.
    stage.startBigDialog(dialog, [&called](bool success) { called += success ? 100 : 1; });
    const SerTaskPtr task = makeTask({{.type = Kind::ChangeStateChoose, .i1 = 11, .i2 = 12, .i3 = 13}});
    stage.chooseDecor(
        task, task->actions.front(), TaskPricingMode::FirstChoice, [](std::int32_t, TaskPricingMode) {},
        [&called] { ++called; });
    stage.heroAction(test::makeStep({.type = Kind::HeroAction, .s2 = "Hero", .s3 = "Wave"}),
                     [&called](bool) { ++called; });
    stage.rotateTo(test::makeStep({Kind::RotateTo, "fountain", "Hero"}), [&called](bool) { ++called; });
    EXPECT_EQ(called, 6);
    EXPECT_FALSE(stage.approveTask(*task, 12));
    EXPECT_FALSE(stage.editDecor(*task, 12));
    EXPECT_TRUE(logContains("No task controller to approve task world.1", engine::LogLevel::Error));
}

// A script on a town without a map view ends at its first step with a failure, and the routes it blocked are
// free again.
TEST_F(TownScriptStageTest, AScriptOnAGoneMapEndsAtOnceWithFailure) {
    auto* player = engine::GameObject::create("TasksActionViewer")->addComponent<TasksActionViewer>();
    player->stage = std::make_unique<TownScriptStage>(TownScriptStage::Links{});
    // A list rather than a flag, so that a second report of the outcome would also fail the
    // comparison.
    std::vector<ScriptOutcome> outcomes;
    player->showTaskActions(makeTask({{Kind::MarkTaskDone}}),
                            [&outcomes](ScriptOutcome outcome) { outcomes.push_back(outcome); });
    EXPECT_EQ(outcomes, std::vector{ScriptOutcome::EndedEarly});
    EXPECT_FALSE(player->isTaskRunning());
    EXPECT_TRUE(logContains("WorldRenderer destroyed. Task:world.1/", engine::LogLevel::Error));
}

// With no player in existence the seam must still call back, or its caller would wait forever;
// with one, the callback comes only after the last held step is released.
TEST_F(TownScriptStageTest, SeamReachesTheEnabledPlayerOrEndsAtOnce) {
    CurrentTaskScriptPlayer seam;
    bool ended = false;
    seam.showChangeVariationForTask(makeTask({}), [&ended] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_FALSE(seam.isTaskRunning());

    auto* player = engine::GameObject::create("TasksActionViewer")->addComponent<TasksActionViewer>();
    auto stage = std::make_unique<test::FakeScriptStage>();
    // Taken before the move below, since the local pointer is empty afterwards while the player
    // keeps the stage alive.
    test::FakeScriptStage& fake = *stage;
    // Steps now wait for release(), which keeps the script running long enough to check it.
    fake.immediate = false;
    player->stage = std::move(stage);
    // Cleared because the first half of the test left it true.
    ended = false;
    seam.showChangeVariationForTask(makeTask({{.type = Kind::ChangeStateChoose, .i1 = 11, .i2 = 12, .i3 = 13}}),
                                    [&ended] { ended = true; });
    EXPECT_TRUE(seam.isTaskRunning());
    EXPECT_TRUE(player->currentEditMode());
    ASSERT_TRUE(fake.release("camera (30, 40)"));
    // The same camera move is awaited twice, so one release would not reach the choice.
    ASSERT_TRUE(fake.release("camera (30, 40)"));
    ASSERT_TRUE(fake.release("choose 1 11 12 13"));
    EXPECT_TRUE(ended);
    // A single edit is recorded, with the step's i2, 12, out of the offered 11, 12 and 13.
    EXPECT_EQ(fake.edits, std::vector<std::int32_t>{12});
    EXPECT_FALSE(seam.isTaskRunning());
}

// The player built for the town plays its state-change effect as a one-shot sound.
TEST_F(TownScriptStageTest, TheTownsPlayerPlaysItsStateChangeEffect) {
    auto owned = std::make_unique<audio::RecordingOutput>();
    // Ownership passes to the audio output on the next line, so this reference is good only until
    // the current output is replaced.
    const audio::RecordingOutput& output = *owned;
    audio::AudioOutput::setCurrent(std::move(owned));
    TasksActionViewer& player = buildTasksActionViewer(*engine::GameObject::create("Town"));
    ASSERT_NE(player.stage, nullptr);
    player.stage->playChangeStateSound();
    // Copied by value, because the events are examined after the recorder has been given up.
    const std::vector<audio::RecordingOutput::Event> events = output.events();
    audio::AudioOutput::setCurrent(nullptr);
    // Stops the test here on an empty list, before events[0] is read.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, audio::RecordingOutput::Kind::OneShot);
    EXPECT_EQ(events[0].clip, "story/change_state");
}

}  // namespace
}  // namespace bw
