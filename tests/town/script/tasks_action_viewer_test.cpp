/*
 * Plays task scripts through TasksActionViewer against a recording stage and checks the order of
 * its calls, the reports to the server and the outcome given to the caller. A run passes through
 * fixed start steps, the script's own steps one after another, and fixed end steps, after which
 * the caller is told. Many tests turn the stage's immediate mode off, so that a step stays open
 * until its line is released and the state in between can be examined. Others cover lookups that
 * fail, a map or player that disappears midway, and the entry points that find a script by id.
 */
#include "town/script/tasks_action_viewer.h"
#include "game/content/tasks/world_story_data.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"
#include "town/map/iso/isometric.h"
#include "town/script/fake_script_stage.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bw {
namespace {

using test::FakeScriptStage;
using test::makeTask;
using test::Step;
using Kind = TaskActionType;

// The lines written before a script's first step, without "signal started", which comes from the
// fixture's own listener and is written right after "blockRoutes".
const std::vector<std::string> kStartSteps = {"blockRoutes", "pauseHeroes", "hideAllHeroes", "stopBubbles 0.2",
                                              "zoom 1",      "ignoreInput", "hidePins",      "showPanel"};
// Owns nothing but the results: the game object carries the player, and the player owns the stage.
// The raw `stage` pointer is therefore valid only as long as the player lives.
class TasksActionViewerTest : public test::EngineFixture {
protected:
    TasksActionViewerTest() {
        object = engine::GameObject::create("TasksActionViewer");
        player = object->addComponent<TasksActionViewer>();
        auto owned = std::make_unique<FakeScriptStage>();
        // Taken before the move, since `owned` is empty afterwards.
        stage = owned.get();
        player->stage = std::move(owned);
        // The signals are written into the stage's own list, so their place among the stage calls
        // can be checked.
        player->signalOnTaskStarted.addListener([this] { stage->record("signal started"); });
        player->signalOnTaskFinished.addListener([this] { stage->record("signal finished"); });
        // Collects the ids of the tasks for which the finish hook ran; it stays empty for runs
        // that must not trigger it.
        player->hookOnTaskFinished = [this](const SerTask& task) { hooked.push_back(task.tasksEditorId()); };
    }

    // Plays the task and keeps its outcomes.
    void play(const SerTaskPtr& task) {
        player->showTaskActions(task, [this](ScriptOutcome outcome) {
            outcomes.push_back(outcome);
            // Remembers how many lines existed when the caller was told, which shows whether the
            // end steps had already run.
            callsAtCallback = stage->calls.size();
        });
    }

    engine::GameObject* object = nullptr;
    TasksActionViewer* player = nullptr;
    FakeScriptStage* stage = nullptr;
    std::vector<ScriptOutcome> outcomes;
    std::vector<std::int32_t> hooked;
    std::size_t callsAtCallback = 0;

    // The first `count` lines after the start steps (fewer when fewer were written).
    std::vector<std::string> stepCalls(std::size_t count) const {
        // The extra one counts "signal started", so with 8 start lines the script's own lines
        // begin at index 9. Both bounds are clamped to the number of lines written, so a short run
        // gives a shorter list and no invalid range.
        const std::size_t first = std::min(kStartSteps.size() + 1, stage->calls.size());
        const std::size_t last = std::min(first + count, stage->calls.size());
        return {stage->calls.begin() + static_cast<long>(first), stage->calls.begin() + static_cast<long>(last)};
    }
};

TEST_F(TasksActionViewerTest, EmptyScriptRunsStartAndEndStepsThenCallsBackAndHooks) {
    play(makeTask({}));

    const std::vector<std::string> expected = {
        "blockRoutes", "signal started",  "pauseHeroes",   "hideAllHeroes", "stopBubbles 0.2",
        "zoom 1",      "ignoreInput",     "hidePins",      "showPanel",     "stopFollowing",
        "hidePanel",   "signal finished", "showAllHeroes", "resumeHeroes",  "removeTemporaryZoom",
        "acceptInput", "savePending",     "showPins",      "unblockRoutes"};
    EXPECT_EQ(stage->calls, expected);
    EXPECT_EQ(outcomes, std::vector{ScriptOutcome::Played});
    // All 19 lines are written before the callback, so a caller finds the town already given back.
    EXPECT_EQ(callsAtCallback, expected.size());
    EXPECT_EQ(hooked, std::vector<std::int32_t>{1});
    EXPECT_FALSE(player->isTaskRunning());
}

TEST_F(TasksActionViewerTest, SecondRequestDuringARunIsRefusedAndLeavesTheRunAlone) {
    // With immediate mode off, the dialog keeps the first run open while the other requests
    // arrive.
    stage->immediate = false;
    play(makeTask({{Kind::BigDialog, "d_intro"}, {Kind::MarkTaskDone}}));
    ASSERT_TRUE(stage->isPending("big d_intro"));
    const std::size_t callsBefore = stage->calls.size();

    std::vector<ScriptOutcome> second;
    // All three entry points must answer a refused caller at once, each in its own form: an
    // outcome, a false or a plain call. A caller that waits for its callback would otherwise hang.
    player->showTaskActions(makeTask({}, 2), [&second](ScriptOutcome outcome) { second.push_back(outcome); });
    std::vector<bool> viaScene;
    player->startTaskAnimation(*makeTask({}, 2), [&viaScene](bool played) { viaScene.push_back(played); });
    bool editDone = false;
    player->showChangeVariationForTask(makeTask({}, 2), [&editDone] { editDone = true; });

    EXPECT_EQ(second, std::vector{ScriptOutcome::Refused});
    EXPECT_EQ(viaScene, std::vector<bool>{false});
    EXPECT_TRUE(editDone);
    // A refusal must not touch the town, because the start steps of a second run would disturb the
    // first.
    EXPECT_EQ(stage->calls.size(), callsBefore);
    EXPECT_EQ(player->currentTask()->tasksEditorId(), 1);

    // The first run goes on as if nothing had happened and reports the id 10 that MarkTaskDone
    // uses.
    stage->release("big d_intro");
    EXPECT_EQ(outcomes, std::vector{ScriptOutcome::Played});
    EXPECT_EQ(stage->approvals, std::vector<std::int32_t>{10});
}

// Three steps go in, but only the choice leaves lines: no walk appears, and MarkTaskDone adds no
// second edit. The choice is priced as a free edit, and its id 12 is sent by editDecor, so no
// approval takes place.
TEST_F(TasksActionViewerTest, EditModePlaysTheChoiceOnlyReportsAnEditAndNeverHooks) {
    auto task = makeTask({{Kind::MoveTo, "alice_home", "Hero"},
                          {.type = Kind::ChangeStateChoose, .i1 = 11, .i2 = 12, .i3 = 13},
                          {Kind::MarkTaskDone}});
    std::vector<ScriptOutcome> edit;
    player->showChangeVariationForTask(task, [&edit](ScriptOutcome outcome) { edit.push_back(outcome); });

    const std::vector<std::string> played = {"showPanel",     "stopFollowing",   "camera (30, 40)",
                                             "stopFollowing", "camera (30, 40)", "choose 1 11 12 13",
                                             "edit 1 12",     "stopFollowing"};
    // Skips eight lines, "signal started" included, so the comparison begins at "showPanel", the
    // last start step, and ends with "stopFollowing", the first end step.
    EXPECT_EQ(std::vector(stage->calls.begin() + 8, stage->calls.begin() + 16), played);
    EXPECT_EQ(stage->choicePricing, std::vector{TaskPricingMode::FreeEditExisting});
    EXPECT_EQ(stage->edits, std::vector<std::int32_t>{12});
    EXPECT_TRUE(stage->approvals.empty());
    EXPECT_EQ(edit, std::vector{ScriptOutcome::Played});
    EXPECT_TRUE(hooked.empty());
    EXPECT_FALSE(player->isTaskRunning());
    EXPECT_FALSE(player->currentEditMode());
}

TEST_F(TasksActionViewerTest, StateReportsApproveWithTheirServerIdEvenWhenTheTaskLacksIt) {
    struct Case {
        const char* name;
        Step step;
        std::int32_t approved;
        std::vector<std::string> warnings;
    };
    // Neither 10 nor 99 is among the task's states 11, 12 and 13, yet both are reported. The
    // missing state only brings a warning for ChangeState.
    const std::vector<Case> cases = {
        {.name = "MarkTaskDone", .step = {Kind::MarkTaskDone}, .approved = 10, .warnings = {}},
        {.name = "unlisted ChangeState",
         .step = {.type = Kind::ChangeState, .i1 = 99},
         .approved = 99,
         .warnings = {"State not found in group with server_id=99"}},
        {.name = "listed ChangeState", .step = {.type = Kind::ChangeState, .i1 = 12}, .approved = 12, .warnings = {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one stage, so approvals and log are emptied to keep a row from seeing its
        // predecessor's results.
        stage->approvals.clear();
        clearLog();
        play(makeTask({c.step}));
        EXPECT_EQ(stage->approvals, std::vector<std::int32_t>{c.approved});
        for (const std::string& warning : c.warnings) EXPECT_TRUE(logContains(warning, engine::LogLevel::Warning));
    }
    // Only the row with id 12 names a listed state, so that is the one the group ends in.
    EXPECT_EQ(stage->groups["garden"], "garden_2");
}

TEST_F(TasksActionViewerTest, ChangeStateCentresTheCameraWhenAnimatedAndUsesTheFullTransition) {
    // b1 asks for the animated change. The first step is approved before the camera moves, and
    // only then does the group change, with a sound. The second step lacks b1 and goes straight
    // from its report to a plain transition. It is sent as an edit because the run has already
    // been approved.
    play(makeTask({{.type = Kind::ChangeState, .i1 = 12, .b1 = true}, {.type = Kind::ChangeState, .i1 = 13}}));
    const std::vector<std::string> expected = {"approve 1 12",
                                               "stopFollowing",
                                               "camera (30, 40)",
                                               "transit garden garden_2 type=1 animation=3 redraw=1",
                                               "sound",
                                               "edit 1 13",
                                               "transit garden garden_3 type=0 animation=0 redraw=1"};
    EXPECT_EQ(stepCalls(expected.size()), expected);
}

TEST_F(TasksActionViewerTest, TwoReportsInOneRunChargeOnceAndSendTheSecondAsAnEdit) {
    play(makeTask({{.type = Kind::ChangeState, .i1 = 12}, {Kind::MarkTaskDone}}));
    EXPECT_EQ(stage->approvals, std::vector<std::int32_t>{12});
    EXPECT_EQ(stage->edits, std::vector<std::int32_t>{10});

    // A new run approves again.
    play(makeTask({{Kind::MarkTaskDone}}, 2));
    EXPECT_EQ(stage->approvals, (std::vector<std::int32_t>{12, 10}));
}

TEST_F(TasksActionViewerTest, DecorChoiceFollowedByMarkTaskDoneApprovesTheChoiceOnce) {
    // The chosen id 12 is the stage's default answer. Choosing already uses up the run's approval,
    // which leaves an edit for the MarkTaskDone that follows.
    play(makeTask({{.type = Kind::ChangeStateChoose, .i1 = 11, .i2 = 12, .i3 = 13}, {Kind::MarkTaskDone}}));
    EXPECT_EQ(stage->choicePricing, std::vector{TaskPricingMode::FirstChoice});
    EXPECT_EQ(stage->approvals, std::vector<std::int32_t>{12});
    EXPECT_EQ(stage->edits, std::vector<std::int32_t>{10});
}

// A refusal is remembered for the rest of the run: the later MarkTaskDone must not turn into an
// edit, since no approval succeeded that it could amend. The group goes back to "default", the
// state it had before the script.
TEST_F(TasksActionViewerTest, RefusedApprovalCountsForNothingAndRestoresTheGroup) {
    stage->approvalAnswer = false;
    play(makeTask({{.type = Kind::ChangeState, .i1 = 12}, {Kind::MarkTaskDone}}));

    EXPECT_EQ(outcomes, std::vector{ScriptOutcome::NotApproved});
    EXPECT_TRUE(stage->edits.empty());
    EXPECT_EQ(std::count(stage->calls.begin(), stage->calls.end(), "approve 1 12"), 1);
    EXPECT_EQ(stage->groups["garden"], "default");
    const auto restored =
        std::find(stage->calls.begin(), stage->calls.end(), "transit garden default type=0 animation=0 redraw=1");
    // Must hold before the neighbours are read, because the end iterator cannot be dereferenced.
    // The restoring transition comes after the panel is hidden and before the finish signal, so
    // listeners of that signal find the old state.
    ASSERT_NE(restored, stage->calls.end());
    EXPECT_EQ(*(restored - 1), "hidePanel");
    EXPECT_EQ(*(restored + 1), "signal finished");
    EXPECT_TRUE(hooked.empty());

    // Starts as true, so the check also fails if the callback never runs.
    bool played = true;
    // This entry looks the script up in the stage by editor id, so the task has to be stored there
    // first. The refusal set above still applies and reaches the caller as false.
    stage->tasks[3] = makeTask({{Kind::MarkTaskDone}}, 3);
    player->startTaskAnimation(*stage->tasks[3], [&played](bool value) { played = value; });
    EXPECT_FALSE(played);
}

TEST_F(TasksActionViewerTest, NonBlockingBubbleAndParallelActionLetTheNextStepStart) {
    stage->immediate = false;
    // The same flag works in opposite directions: b1 makes a hero action run in parallel, but
    // makes a bubble block. The first bubble leaves it unset, so three calls are open at once and
    // only the last one holds back MarkTaskDone.
    play(makeTask({{Kind::SmallDialog, "d_after", "Granny"},
                   {.type = Kind::HeroAction, .s1 = "fountain", .s2 = "Hero", .s3 = "Wave", .b1 = true},
                   {.type = Kind::SmallDialog, .s1 = "d_intro", .s2 = "Hero", .b1 = true},
                   {Kind::MarkTaskDone}}));

    EXPECT_TRUE(stage->isPending("bubble Granny d_after"));
    EXPECT_TRUE(stage->isPending("action Hero Wave fountain"));
    EXPECT_TRUE(stage->isPending("bubble Hero d_intro"));
    EXPECT_TRUE(stage->approvals.empty());

    // Ends of steps that were not waited for change nothing.
    stage->release("bubble Granny d_after");
    stage->release("action Hero Wave fountain");
    EXPECT_TRUE(stage->approvals.empty());

    stage->release("bubble Hero d_intro");
    EXPECT_EQ(stage->approvals, std::vector<std::int32_t>{10});
    EXPECT_EQ(outcomes, std::vector{ScriptOutcome::Played});
}

TEST_F(TasksActionViewerTest, StepsWaitAsTheirKindSays) {
    // The camera line is in screen coordinates while the rotate row expects the plain map position
    // (5, 0), so the screen position is worked out here and formatted the way the stage does it.
    const engine::Vector3 fountain = stage->objects["fountain"]->screenPosition();
    const std::string focus = fmt::format("camera ({}, {})", fountain.x, fountain.y);
    struct Case {
        const char* name;
        Step step;
        std::vector<std::string> calls;
        // The held call that the script waits for; empty when it goes on at once.
        std::string waitsFor;
    };
    // For MoveTo, b1 selects walking over placing, b2 lets the script go on during the walk, and
    // i1 appears as the last number of the line. A hero action on an unknown object still runs,
    // with a dash in place of the object. CameraFocusOn sets the zoom from f2 when b2 is on, and
    // does so before the camera moves.
    const std::vector<Case> cases = {
        {.name = "walk",
         .step = {.type = Kind::MoveTo, .s1 = "garden_front", .s2 = "Hero", .i1 = 2, .b1 = true},
         .calls = {"show Hero", "walk Hero garden_front 2"},
         .waitsFor = "walk Hero garden_front 2"},
        {.name = "parallel walk",
         .step = {.type = Kind::MoveTo, .s1 = "garden_front", .s2 = "Hero", .b1 = true, .b2 = true},
         .calls = {"show Hero", "walk Hero garden_front 0"},
         .waitsFor = ""},
        {.name = "placement",
         .step = {.type = Kind::MoveTo, .s1 = "alice_home", .s2 = "Hero", .i1 = 1},
         .calls = {"show Hero", "place Hero alice_home 1", "catchUpFollow"},
         .waitsFor = ""},
        {.name = "action",
         .step = {.type = Kind::HeroAction, .s1 = "nowhere", .s2 = "Granny", .s3 = "Sit"},
         .calls = {"show Granny", "action Granny Sit -"},
         .waitsFor = "action Granny Sit -"},
        {.name = "delay", .step = {.type = Kind::Delay, .f1 = 1.5f}, .calls = {"wait 1.5"}, .waitsFor = "wait 1.5"},
        {.name = "big dialogue",
         .step = {Kind::BigDialog, "d_intro"},
         .calls = {"big d_intro"},
         .waitsFor = "big d_intro"},
        {.name = "follow",
         .step = {Kind::CameraFollowHero, "", "Hero"},
         .calls = {"show Hero", "follow Hero"},
         .waitsFor = ""},
        {.name = "hide", .step = {Kind::HideHero, "", "Granny"}, .calls = {"hideHero Granny"}, .waitsFor = ""},
        {.name = "focus",
         .step = {.type = Kind::CameraFocusOn, .s1 = "fountain", .b2 = true, .f2 = 2.0f},
         .calls = {"zoom 2", "stopFollowing", focus},
         .waitsFor = focus},
        {.name = "rotate",
         .step = {Kind::RotateTo, "fountain", "Hero"},
         .calls = {"show Hero", "rotate Hero (5, 0)"},
         .waitsFor = ""},
        {.name = "dialogue animations", .step = {Kind::DialogAutoAnimations}, .calls = {}, .waitsFor = ""},
        {.name = "temporary state",
         .step = {.type = Kind::ChangeStateTemporary, .s1 = "garden_3", .b2 = true},
         .calls = {"transit garden garden_3 type=0 animation=0 redraw=1"},
         .waitsFor = ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // stepCalls() counts from the front of the list, so each row needs an empty one. Clearing
        // `pending` also drops calls that a parallel step of an earlier row left open.
        stage->calls.clear();
        stage->pending.clear();
        stage->immediate = false;
        outcomes.clear();
        play(makeTask({c.step}));
        // Compares just as many lines as the row lists, because end steps may follow them.
        EXPECT_EQ(stepCalls(c.calls.size()), c.calls);
        if (c.waitsFor.empty()) {
            EXPECT_EQ(outcomes, std::vector{ScriptOutcome::Played});
        } else {
            // No outcome may appear before the release; afterwards the single step is over and the
            // run completes.
            EXPECT_TRUE(outcomes.empty());
            EXPECT_TRUE(stage->release(c.waitsFor));
            EXPECT_EQ(outcomes, std::vector{ScriptOutcome::Played});
        }
    }
}

TEST_F(TasksActionViewerTest, LookupFailuresWarnAndGoOn) {
    struct Case {
        const char* name;
        Step step;
        std::string warning;
    };
    // Several rows set the flag that would make their step wait, such as b1 for a walk or a
    // bubble. When the lookup fails there is nothing to wait for, so the step has to end by
    // itself. In the choice row only 14 is missing from the states 11 to 13, but the warning lists
    // all three ids.
    const std::vector<Case> cases = {
        {"hero", {.type = Kind::MoveTo, .s1 = "alice_home", .s2 = "Nobody", .b1 = true}, "Hero not found Nobody"},
        {"vertex", {.type = Kind::MoveTo, .s1 = "nowhere", .s2 = "Hero", .b1 = true}, "Vertex not found nowhere"},
        {"bubble dialogue",
         {.type = Kind::SmallDialog, .s1 = "d_none", .s2 = "Hero", .b1 = true},
         "Dialog missing d_none"},
        {"big dialogue", {Kind::BigDialog, "d_none"}, "Dialog missing d_none"},
        {"focus object", {Kind::CameraFocusOn, "none"}, "IsoId not found none"},
        {"rotate object", {Kind::RotateTo, "none", "Hero"}, "IsoId not found none"},
        {"choice states",
         {.type = Kind::ChangeStateChoose, .i1 = 11, .i2 = 12, .i3 = 14},
         "State not found in group with server_id=11, 12, 14"},
        {"temporary state", {Kind::ChangeStateTemporary}, "No state in task"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLog();
        outcomes.clear();
        // Nothing would release a held call here, so a failed step that still waited would leave
        // the outcome list empty.
        stage->immediate = false;
        play(makeTask({c.step, {Kind::MarkTaskDone}}));
        EXPECT_TRUE(logContains(c.warning, engine::LogLevel::Warning));
        EXPECT_EQ(outcomes, std::vector{ScriptOutcome::Played});
    }

    clearLog();
    outcomes.clear();
    // Left to the end because it removes the group for good from the stage that the rows share.
    stage->groups.clear();
    play(makeTask({{.type = Kind::ChangeStateChoose, .i1 = 11, .i2 = 12, .i3 = 13}}));
    EXPECT_TRUE(logContains("Group not found with ID=garden", engine::LogLevel::Warning));
    EXPECT_EQ(outcomes, std::vector{ScriptOutcome::Played});
}

TEST_F(TasksActionViewerTest, UnsupportedKindsLogAndGoOn) {
    struct Case {
        std::int32_t kind;
        std::string line;
    };
    // A kind with a known name is logged by that name, and a value without one by its number.
    // Either way the entry has exception level, but the script continues and the following
    // MarkTaskDone is still approved.
    const std::vector<Case> cases = {{11, "Unsupported action type=ChangeStateWithTimer TaskId=world.1"},
                                     {16, "Unsupported action type=GivePrize TaskId=world.1"},
                                     {0, "Unsupported action type=0 TaskId=world.1"},
                                     {19, "Unsupported action type=19 TaskId=world.1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        clearLog();
        stage->approvals.clear();
        play(makeTask({{static_cast<Kind>(c.kind)}, {Kind::MarkTaskDone}}));
        EXPECT_TRUE(logContains(c.line, engine::LogLevel::Exception));
        EXPECT_EQ(stage->approvals, std::vector<std::int32_t>{10});
    }
}

TEST_F(TasksActionViewerTest, DestroyedMapEndsTheScriptWithFailureAndFreesTheRoutes) {
    stage->immediate = false;
    // The map is checked when the next step is about to start: the walk ends after the map has
    // gone, so the dialog is never opened and the error names the dialog step, not the walk.
    play(makeTask(
        {{.type = Kind::MoveTo, .s1 = "garden_front", .s2 = "Hero", .b1 = true}, {Kind::BigDialog, "d_intro"}}));
    ASSERT_TRUE(stage->isPending("walk Hero garden_front 0"));

    stage->destroyed = true;
    stage->release("walk Hero garden_front 0");

    EXPECT_TRUE(
        logContains(R"(WorldRenderer destroyed. Task:world.1/{"t":8,"s1":"d_intro"})", engine::LogLevel::Error));
    EXPECT_EQ(outcomes, std::vector{ScriptOutcome::EndedEarly});
    EXPECT_FALSE(player->isTaskRunning());
    // Routes are unblocked even though the map is gone, and that is the last thing the run does.
    EXPECT_EQ(stage->calls.back(), "unblockRoutes");
    EXPECT_FALSE(stage->isPending("big d_intro"));
    EXPECT_TRUE(hooked.empty());

    // The slot is free again.
    stage->destroyed = false;
    stage->immediate = true;
    play(makeTask({}, 2));
    EXPECT_EQ(outcomes, (std::vector{ScriptOutcome::EndedEarly, ScriptOutcome::Played}));
}

TEST_F(TasksActionViewerTest, MapDestroyedWhileAStepWaitsEndsTheScriptOnTheNextFrame) {
    stage->immediate = false;
    play(makeTask({{Kind::BigDialog, "d_intro"}, {Kind::MarkTaskDone}}));
    // A frame with the map alive changes nothing, which shows that the next one ends the run
    // because of the map and not because of the time spent waiting.
    step();
    EXPECT_TRUE(outcomes.empty());

    // No callback arrives this time, so the loss has to be noticed by the frame update. The error
    // names the step that was still waiting.
    stage->destroyed = true;
    step();
    EXPECT_TRUE(
        logContains(R"(WorldRenderer destroyed. Task:world.1/{"t":8,"s1":"d_intro"})", engine::LogLevel::Error));
    EXPECT_EQ(outcomes, std::vector{ScriptOutcome::EndedEarly});
    EXPECT_EQ(stage->calls.back(), "unblockRoutes");

    // The dialogue's late end plays nothing more.
    stage->release("big d_intro");
    EXPECT_TRUE(stage->approvals.empty());
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(TasksActionViewerTest, PlayerDestroyedMidScriptEndsItOnceWithFailure) {
    stage->immediate = false;
    play(makeTask({{.type = Kind::Delay, .f1 = 3.0f}, {Kind::MarkTaskDone}}));
    ASSERT_TRUE(stage->isPending("wait 3"));
    // Moved out of the stage because `pending` disappears along with it, while a real timer could
    // still fire after the player is gone.
    CallbackVoid lateWait = std::move(stage->pending["wait 3"]);
    auto calls = std::make_shared<std::vector<std::string>>();
    // Set after the start steps, so it receives only what is written from here on. The test shares
    // ownership, so the lines can still be read once the stage no longer exists.
    stage->mirror = calls;

    // The stage goes with the player.
    engine::destroy(object);
    step();
    // Must do nothing: the run has already ended, and going on would reach MarkTaskDone on a
    // destroyed player. From here on `stage` and `player` must not be used either.
    lateWait();

    EXPECT_EQ(outcomes, std::vector{ScriptOutcome::EndedEarly});
    EXPECT_EQ(std::count(calls->begin(), calls->end(), "unblockRoutes"), 1);
    EXPECT_EQ(std::count(calls->begin(), calls->end(), "approve 1 10"), 0);
    EXPECT_TRUE(logContains("TasksActionViewer destroyed. Task:world.1", engine::LogLevel::Error));
    EXPECT_EQ(TasksActionViewer::Instance(), nullptr);
}

TEST_F(TasksActionViewerTest, SomeTimeLaterOverlayShowsHidesAndIsHiddenByTheEnd) {
    stage->immediate = false;
    play(
        makeTask({{.type = Kind::SomeTimeLaterStart, .i1 = 1}, {Kind::SomeTimeLaterHide}, {Kind::SomeTimeLaterStart}}));
    // Visibility changes when a step begins, not when its fade ends: it is true while "overlay
    // night" is still held and false while "overlay hide" is. The value 1 in i1 selects the night
    // picture, and 0 the ordinary one.
    EXPECT_TRUE(player->isSomeTimeLaterVisible());
    ASSERT_TRUE(stage->release("overlay night"));
    EXPECT_FALSE(player->isSomeTimeLaterVisible());
    ASSERT_TRUE(stage->release("overlay hide"));
    ASSERT_TRUE(stage->release("overlay show"));
    // The end steps hide the overlay that is still shown without waiting for it.
    EXPECT_EQ(outcomes, std::vector{ScriptOutcome::Played});
    EXPECT_TRUE(stage->isPending("overlay hide"));
    EXPECT_FALSE(player->isSomeTimeLaterVisible());
    // One of the three comes from the start steps; an empty script writes no others.
    EXPECT_EQ(std::count(stage->calls.begin(), stage->calls.end(), "stopBubbles 0.2"), 3);
}

TEST_F(TasksActionViewerTest, CameraInTaskPositionTakesTheFirstStepThatPlacesIt) {
    const engine::Vector3 home = Isometric::IsoToScreen({1.0f, 0.0f, 1.0f});
    const engine::Vector3 fountain = stage->objects["fountain"]->screenPosition();
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::optional<engine::Vector3> expected;
    };
    // Steps are examined in order until one yields a position. Following a hero counts only if the
    // script also walks that hero somewhere: Granny has no walk, so the search moves on to the
    // fountain, whereas Hero's later walk gives "alice_home". A walk to an unknown vertex is
    // passed over in the same way. A choice gives the centre of its group.
    const std::vector<Case> cases = {
        {"follow without a walk goes on",
         {{Kind::CameraFollowHero, "", "Granny"}, {Kind::CameraFocusOn, "fountain"}},
         fountain},
        {"follow with a walk", {{Kind::CameraFollowHero, "", "Hero"}, {Kind::MoveTo, "alice_home", "Hero"}}, home},
        {"walk to a missing vertex first",
         {{Kind::MoveTo, "nowhere", "Hero"},
          {Kind::MoveTo, "alice_home", "Hero"},
          {Kind::CameraFollowHero, "", "Hero"}},
         home},
        {"choice",
         {{.type = Kind::ChangeStateChoose, .i1 = 11, .i2 = 12, .i3 = 13}, {Kind::CameraFocusOn, "fountain"}},
         engine::Vector3{30.0f, 40.0f, 0.0f}},
        {"missing object", {{Kind::CameraFocusOn, "none"}}, std::nullopt},
        {"nothing", {{Kind::MarkTaskDone}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto position = TasksActionViewer::getCameraInTaskPosition(*stage, *makeTask(c.steps));
        // Equal presence is asserted first, so checking `position` alone is enough before both
        // values are read.
        ASSERT_EQ(position.has_value(), c.expected.has_value());
        if (position) {
            EXPECT_FLOAT_EQ(position->x, c.expected->x);
            EXPECT_FLOAT_EQ(position->y, c.expected->y);
        }
    }

    // A centre at the origin counts as no position, so the search passes the choice and takes the
    // fountain.
    stage->groupCenters["garden"] = {0.0f, 0.0f, 0.0f};
    const auto skipped = TasksActionViewer::getCameraInTaskPosition(
        *stage, *makeTask({{.type = Kind::ChangeStateChoose, .i1 = 11, .i2 = 12, .i3 = 13},
                           {Kind::CameraFocusOn, "fountain"}}));
    ASSERT_TRUE(skipped);
    EXPECT_FLOAT_EQ(skipped->x, fountain.x);
}

// Serves the story from the project's own data file, so the welcome test plays the real script and
// follows any change made to it. There are no holiday tasks.
class StoryOfDataFolder : public IWorldStoryData {
public:
    StoryOfDataFolder() {
        std::ifstream file(std::string(BW_SOURCE_DIR) + "/data/tasks.json");
        std::stringstream text;
        text << file.rdbuf();
        // The view points into a temporary string that lives until the end of this statement, so
        // viewing and parsing have to stay together in it.
        tasks_->fromJSON(JSONObject(std::string_view(text.str())));
    }
    SerAllTasksPtr tasks() const override { return tasks_; }
    SerAllTasksPtr holidayTasks() const override { return nullptr; }

private:
    std::shared_ptr<SerAllTasks> tasks_ = std::make_shared<SerAllTasks>();
};

TEST_F(TasksActionViewerTest, WelcomeScriptPlaysThroughTheCustomTaskEntry) {
    StoryOfDataFolder story;
    // Registers the address of a local object, so it has to be removed again before this test
    // returns.
    WorldStoryData::install(&story);
    stage->immediate = false;
    std::vector<bool> played;
    player->startCustomTaskAnimation("tutorial-first-game-launch", [&played](bool value) { played.push_back(value); });

    EXPECT_EQ(player->currentTask()->taskId(), "tutorial-first-game-launch");
    // The bubble is the only thing the script waits for; releasing it lets the run finish and
    // report true.
    EXPECT_TRUE(stage->release("bubble Hero d_welcome"));
    WorldStoryData::install(nullptr);

    EXPECT_EQ(played, std::vector<bool>{true});
    EXPECT_EQ(stepCalls(4),
              (std::vector<std::string>{"show Hero", "place Hero alice_home 0", "catchUpFollow", "show Hero"}));
    EXPECT_TRUE(stage->approvals.empty());

    // An unknown scene id is answered with false and starts no run.
    player->startCustomTaskAnimation("no-such-scene", [&played](bool value) { played.push_back(value); });
    EXPECT_EQ(played, (std::vector<bool>{true, false}));
}

TEST_F(TasksActionViewerTest, StoryTaskEntryFindsTheScriptByEditorId) {
    stage->tasks[1] = makeTask({{Kind::MarkTaskDone}});
    std::vector<bool> played;
    // Only the editor id matters for the lookup: 7 is not in the stage's tasks, so the caller gets
    // false at once and no report is sent.
    SerTask unknown;
    unknown.setTasksEditorId(7);
    player->startTaskAnimation(unknown, [&played](bool value) { played.push_back(value); });
    player->startTaskAnimation(*stage->tasks[1], [&played](bool value) { played.push_back(value); });
    EXPECT_EQ(played, (std::vector<bool>{false, true}));
    EXPECT_EQ(stage->approvals, std::vector<std::int32_t>{10});
}

TEST_F(TasksActionViewerTest, ExecuteTasksPlaysAListOutsideTheSlot) {
    stage->immediate = false;
    bool done = false;
    // A bare list has no task behind it, so it does not occupy the running slot and writes no
    // start steps: the dialog is the first line. MarkTaskDone has nothing to report for and only
    // warns, after which the list still completes.
    player->executeTasks({test::makeStep({Kind::BigDialog, "d_intro"}), test::makeStep({Kind::MarkTaskDone})},
                         [&done] { done = true; });
    EXPECT_FALSE(player->isTaskRunning());
    EXPECT_EQ(stage->calls, std::vector<std::string>{"big d_intro"});
    stage->release("big d_intro");
    EXPECT_TRUE(done);
    EXPECT_TRUE(stage->approvals.empty());
    EXPECT_TRUE(logContains("No task for action type=MarkTaskDone", engine::LogLevel::Warning));

    bool empty = false;
    // An empty list must call back too, or its caller would wait forever.
    player->executeTasks({}, [&empty] { empty = true; });
    EXPECT_TRUE(empty);
}

TEST_F(TasksActionViewerTest, SendToServerOffReportsNothing) {
    // Turns off approvals and edits alike while the town still changes. The run counts as played
    // although nothing was approved.
    player->sendToServer = false;
    play(makeTask({{.type = Kind::ChangeState, .i1 = 12}, {Kind::MarkTaskDone}}));
    EXPECT_TRUE(stage->approvals.empty());
    EXPECT_TRUE(stage->edits.empty());
    EXPECT_EQ(stage->groups["garden"], "garden_2");
    EXPECT_EQ(outcomes, std::vector{ScriptOutcome::Played});
}

TEST_F(TasksActionViewerTest, InstanceFollowsTheEnabledPlayerAndDepthGoesToThePanel) {
    // Already set before the first frame, so other code can find the player as soon as it exists.
    EXPECT_EQ(TasksActionViewer::Instance(), player);
    step();
    // Enabling and starting hand the map to the big dialogue.
    EXPECT_EQ(stage->dialogHandOvers, 1);
    player->setDepth(15);
    EXPECT_EQ(stage->calls.back(), "depth 15");
    // Disabling clears the instance without destroying the player; enabling sets it again and
    // hands the map over a second time.
    player->setEnabled(false);
    EXPECT_EQ(TasksActionViewer::Instance(), nullptr);
    player->setEnabled(true);
    EXPECT_EQ(TasksActionViewer::Instance(), player);
    EXPECT_EQ(stage->dialogHandOvers, 2);
}

}  // namespace
}  // namespace bw
