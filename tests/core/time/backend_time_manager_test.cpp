/*
 * Drives the manager that keeps the offset between device and server clocks and decides, after the
 * application was in the background, whether a new server time is needed. The fixture starts the
 * singleton before a test and drops it afterwards; tests act on it through the engine's pause flag
 * and a wall clock they can shift. Server time enters through setBackendTime, which stores the
 * offset, makes time valid and clears the update request. Pausing, a long absence, a backward
 * clock or a manual mark makes time invalid again. Suspensions and a one-shot skip switch the
 * absence check off.
 */
#include "core/time/backend_time_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/storage/key_value_reader.h"
#include "core/subjects/manual_subject_context.h"
#include "core/time/backend_time.h"
#include "core/time/backend_time_tracker.h"
#include "core/time/game_pause_resume.h"
#include "platform/engine/preferences.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using engine::LogLevel;

constexpr std::int64_t kServerTime = 1'700'000'000'000;

class BackendTimeManagerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        BackendTimeManager::start();
        // Sets the threshold anew for each test, because one test below changes it and the
        // expected results depend on the default.
        BackendTimeManager::setMinimumPauseTimeTillBackendUpdate(BackendTimeManager::kDefaultMinPauseTime);
    }
    void TearDown() override {
        BackendTimeManager::dropInstance();
        EngineFixture::TearDown();
    }

    BackendTimeManager& manager() { return *BackendTimeManager::Instance(); }
    void pause() { engine().setApplicationPaused(true); }
    void resume() { engine().setApplicationPaused(false); }
    // The application goes to the background and comes back after `awayMs` of device time.
    void goAway(std::int64_t awayMs) {
        // The clock has to move between the two calls: the manager measures the absence from the
        // wall clock at pause and at resume, so a shift outside the pair would not count as time
        // away.
        pause();
        clock().shiftWallClockMs(awayMs);
        resume();
    }
    bool updateRequired() { return manager().isBackendTimeUpdateRequired().value(); }
};

TEST_F(BackendTimeManagerTest, TimeIsInvalidUntilTheFirstServerTime) {
    EXPECT_FALSE(manager().isTimeValid());
    EXPECT_TRUE(updateRequired());
    EXPECT_FALSE(BackendTime::isTimeValid());

    const std::int64_t deviceNow = clock().utcNowMs();
    manager().setBackendTime(kServerTime);
    EXPECT_TRUE(manager().isTimeValid());
    EXPECT_FALSE(updateRequired());
    // The offset is device time minus server time, so it is positive when the device runs ahead.
    // Subtracting it from the unchanged device clock gives back exactly kServerTime on the next
    // line.
    EXPECT_EQ(manager().backendTimeToDeviceTime().value(), deviceNow - kServerTime);
    EXPECT_EQ(BackendTime::BackendNow().timestamp(), kServerTime);
    // Six steps are expected to add about 100 ms, or 16.67 ms a step; the tolerance of 1 ms takes
    // up the rounding to whole milliseconds.
    step(6);
    EXPECT_NEAR(static_cast<double>(BackendTime::BackendNow().timestamp()), kServerTime + 100.0, 1.0);
}

TEST_F(BackendTimeManagerTest, StartCreatesOnePersistentTracker) {
    BackendTimeTracker* tracker = manager().timeTracker();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->gameObject().name(), "BackendTimeTracker");
    EXPECT_TRUE(tracker->gameObject().survivesSceneChanges());
    // A second start must keep the existing tracker. Comparing pointers shows that the object is
    // the same one, not an equal replacement.
    BackendTimeManager::start();
    EXPECT_EQ(manager().timeTracker(), tracker);
}

// Being paused makes time invalid by itself, even with a good offset. The clock does not move
// here, so the absence is 0 ms and the resume restores validity without a new server time.
TEST_F(BackendTimeManagerTest, TimeIsInvalidWhilePaused) {
    manager().setBackendTime(kServerTime);
    pause();
    EXPECT_TRUE(manager().isGamePaused());
    EXPECT_FALSE(manager().isTimeValid());
    EXPECT_TRUE(logContains("[BackendTimeManager] Game Pause. Time Frozen", LogLevel::Warning));
    resume();
    EXPECT_TRUE(manager().isTimeValid());
    EXPECT_TRUE(logContains("[BackendTimeManager] Time is OK.", LogLevel::Warning));
}

struct AwayCase {
    const char* name;
    std::int64_t awayMs;
    bool updateRequired;
};

// The base fixture is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base class.
class AwayTimeTest : public BackendTimeManagerTest, public ::testing::WithParamInterface<AwayCase> {};

// With a server time set beforehand, validity after the resume is the exact opposite of the update
// request, and the refresh message appears in just those cases that need an update.
TEST_P(AwayTimeTest, LongAbsenceOrClockGoingBackRequiresAnUpdate) {
    manager().setBackendTime(kServerTime);
    goAway(GetParam().awayMs);
    EXPECT_EQ(updateRequired(), GetParam().updateRequired);
    EXPECT_EQ(manager().isTimeValid(), !GetParam().updateRequired);
    EXPECT_EQ(logContains("[BackendTimeManager] Time Outdated. Sending backend refresh.", LogLevel::Warning),
              GetParam().updateRequired);
}

// The comparison is strict: an absence of exactly 300,000 ms passes and 300,001 ms does not. A
// negative absence has no tolerance, so -1 ms is enough to ask for an update. The names become
// test name suffixes and must therefore be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Away, AwayTimeTest,
                         ::testing::Values(AwayCase{"JustUnderTheThreshold", 299'999, false},
                                           AwayCase{"AtTheThreshold", 300'000, false},
                                           AwayCase{"JustOverTheThreshold", 300'001, true},
                                           AwayCase{"ClockWentBack", -1, true},
                                           AwayCase{"ClockWentBackAnHour", -3'600'000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendTimeManagerTest, UpdateStaysRequiredUntilTheNextServerTime) {
    manager().setBackendTime(kServerTime);
    goAway(300'001);
    ASSERT_TRUE(updateRequired());
    // Empties the log so that the messages checked below can come only from the later trips, not
    // from the one that raised the request.
    clearLog();
    // A harmless trip does not withdraw a pending request. The logged UpdateNeeded value judges
    // the latest trip alone: 10 ms gives False, while -5 ms gives True, and the request stays up
    // in both cases.
    goAway(10);
    EXPECT_TRUE(updateRequired());
    EXPECT_TRUE(logContains("[BackendTimeManager] Backend refresh in progress. UpdateNeeded: False"));
    goAway(-5);
    EXPECT_TRUE(logContains("[BackendTimeManager] Backend refresh in progress. UpdateNeeded: True"));
    manager().setBackendTime(kServerTime + 400'000);
    EXPECT_TRUE(manager().isTimeValid());
}

TEST_F(BackendTimeManagerTest, UpdateRequiredNotifiesOnlyOnChange) {
    ManualSubjectContext context;
    std::vector<bool> heard;
    // Before the first server time the value is true, yet the list starts with false, so a
    // subscription made with this last argument does not receive the current value. The second
    // server time and the second long absence leave the value as it was and add no entries.
    manager().isBackendTimeUpdateRequired().subscribe(
        &context, [&heard](bool required) { heard.push_back(required); }, true);
    manager().setBackendTime(kServerTime);
    manager().setBackendTime(kServerTime + 5);
    goAway(300'001);
    goAway(300'001);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // The callback holds a reference to the local vector, so the subscription is ended before the
    // vector goes out of scope.
    context.unsubscribeAll();
}

TEST_F(BackendTimeManagerTest, PauseDuringASuspensionIsNotRecorded) {
    manager().setBackendTime(kServerTime);
    BackendTimeManager::pauseTimeChecks();
    // An absence of 400,000 ms is over the 300,000 ms threshold and would normally ask for an
    // update. The open suspension makes the manager ignore it, and the stored offset stays in use.
    goAway(400'000);
    EXPECT_TRUE(logContains("[BackendTimeManager] skipping time check", LogLevel::Warning));
    EXPECT_FALSE(manager().isGamePaused());
    EXPECT_TRUE(manager().isTimeValid());
    BackendTimeManager::resumeTimeChecks();
    EXPECT_EQ(manager().pausedTimeChecks(), 0);
}

TEST_F(BackendTimeManagerTest, SuspensionOpenedDuringThePauseSkipsTheCheck) {
    manager().setBackendTime(kServerTime);
    pause();
    // Here the pause is already recorded when the suspension opens. The resume must still clear
    // the paused state, or time would stay invalid, but it leaves out the absence check.
    BackendTimeManager::pauseTimeChecks();
    clock().shiftWallClockMs(400'000);
    resume();
    EXPECT_FALSE(manager().isGamePaused());
    EXPECT_FALSE(updateRequired());
    EXPECT_TRUE(manager().isTimeValid());
    BackendTimeManager::resumeTimeChecks();
}

// The request is used up by one trip: the first 400,000 ms absence passes unchecked, and an
// identical second one is checked and asks for an update.
TEST_F(BackendTimeManagerTest, DoNotCheckNextResumeSkipsOnePauseOnly) {
    manager().setBackendTime(kServerTime);
    BackendTimeManager::doNotCheckTimeNextResume();
    goAway(400'000);
    EXPECT_FALSE(updateRequired());
    goAway(400'000);
    EXPECT_TRUE(updateRequired());
}

TEST_F(BackendTimeManagerTest, UnbalancedResumeIsReportedAndRepaired) {
    BackendTimeManager::pauseTimeChecks();
    BackendTimeManager::resumeTimeChecks();
    EXPECT_FALSE(logContains("Wrong time resume"));
    // Suspensions are counted. The pair above took the count from 0 to 1 and back, so this extra
    // call has nothing to close; it is logged at exception level and the count stays at 0 instead
    // of going negative.
    BackendTimeManager::resumeTimeChecks();
    EXPECT_TRUE(logContains("Wrong time resume", LogLevel::Exception));
    EXPECT_EQ(manager().pausedTimeChecks(), 0);
}

TEST_F(BackendTimeManagerTest, ImmediateReloadSwitchMakesTheThresholdZero) {
    engine::Preferences::current().setInt(BackendTimeManager::kImmediateReloadSwitch, 1);
    // The switch is read through a cached reader, so a changed preference has no effect until
    // refresh. It then overrides the value passed to the setter: 300,000 becomes 0, and an absence
    // of 1 ms is already too long.
    BackendTimeManager::debugImmediateReload().refresh();
    BackendTimeManager::setMinimumPauseTimeTillBackendUpdate(300'000);
    EXPECT_EQ(BackendTimeManager::minimumPauseTimeTillBackendUpdate(), 0);
    manager().setBackendTime(kServerTime);
    goAway(1);
    EXPECT_TRUE(updateRequired());

    // Removes the preference and refreshes the reader, so that the setter's value counts again and
    // the switch does not carry over into later tests.
    engine::Preferences::current().deleteKey(BackendTimeManager::kImmediateReloadSwitch);
    BackendTimeManager::debugImmediateReload().refresh();
    BackendTimeManager::setMinimumPauseTimeTillBackendUpdate(300'000);
    EXPECT_EQ(BackendTimeManager::minimumPauseTimeTillBackendUpdate(), 300'000);
}

TEST_F(BackendTimeManagerTest, ManualInvalidityLastsUntilTheNextServerTime) {
    manager().setBackendTime(kServerTime);
    manager().markTimeAsInvalid();
    EXPECT_FALSE(manager().isTimeValid());
    // The manual mark is separate from the update request: time is unusable although no update is
    // asked for. A short trip that passes the absence check does not lift the mark either.
    EXPECT_FALSE(updateRequired());
    goAway(10);
    EXPECT_FALSE(manager().isTimeValid());
    manager().setBackendTime(kServerTime);
    EXPECT_TRUE(manager().isTimeValid());
}

TEST_F(BackendTimeManagerTest, GameHearsPauseAndResumeAfterTheManager) {
    ManualSubjectContext context;
    std::vector<std::string> heard;
    // The callbacks read the manager's state at the moment they run. If the game were told first,
    // the pause callback would still see a running game and the resume callback a paused one.
    GamePauseResume::onGamePause().subscribe(
        &context, [&] { heard.push_back(manager().isGamePaused() ? "pause after manager" : "pause before manager"); });
    GamePauseResume::onGameResume().subscribe(&context, [&] {
        heard.push_back(manager().isGamePaused() ? "resume before manager" : "resume after manager");
    });
    manager().setBackendTime(kServerTime);
    goAway(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause after manager", "resume after manager"}));
    context.unsubscribeAll();
}

}  // namespace
}  // namespace bw
