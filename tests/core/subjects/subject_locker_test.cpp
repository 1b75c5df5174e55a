#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/subjects/manual_subject_context.h"
#include "core/subjects/subject_locker.h"
#include "fake_delay_scheduler.h"
#include "support/log_capture.h"

namespace bw {
namespace {

class SubjectLockerTest : public ::testing::Test {
protected:
    // Plans an action that records the game time it ran at under its name.
    void planRecorded(const std::string& name) {
        locker.planAction([this, name] { ran.push_back(name + "@" + std::to_string(clock.time())); });
    }

    ManualSubjectContext context;
    test::FakeDelayScheduler clock;
    SubjectLocker locker{context, clock};
    std::vector<std::string> ran;
};

TEST_F(SubjectLockerTest, EachUnblockTakesEffectAfterItsDelay) {
    locker.blockSubject();
    locker.blockSubject();
    locker.unblockSubject(200);
    locker.unblockSubject(200);
    EXPECT_TRUE(locker.isBlocked());
    clock.advance(199);
    EXPECT_EQ(locker.blockRequests(), 2);
    clock.advance(1);
    EXPECT_FALSE(locker.isBlocked());
}

TEST_F(SubjectLockerTest, UnblockWithoutABlockKeepsTheCountAtZero) {
    locker.unblockSubject(200);
    clock.advance(200);
    EXPECT_EQ(locker.blockRequests(), 0);
    locker.blockSubject();
    EXPECT_EQ(locker.blockRequests(), 1);
}

TEST_F(SubjectLockerTest, ActionPlannedOnAFreeLockRunsBeforePlanActionReturns) {
    planRecorded("now");
    EXPECT_EQ(ran, (std::vector<std::string>{"now@0"}));
}

TEST_F(SubjectLockerTest, ActionPlannedWhileBlockedRunsAtTheFirstPollThatFindsTheLockFree) {
    locker.blockSubject();
    planRecorded("planned");
    clock.advance(50);
    locker.unblockSubject(200);  // free at 250
    clock.advance(1000);
    EXPECT_EQ(ran, (std::vector<std::string>{"planned@400"}));
}

TEST_F(SubjectLockerTest, EveryPlannedActionPollsOnItsOwnSchedule) {
    locker.blockSubject();
    planRecorded("first");  // polls at 200, 400, ...
    clock.advance(50);
    planRecorded("second");  // polls at 250, 450, ...
    clock.advance(50);
    locker.unblockSubject(120);  // free at 220
    clock.advance(1000);
    EXPECT_EQ(ran, (std::vector<std::string>{"second@250", "first@400"}));
}

TEST_F(SubjectLockerTest, LockBlockedAgainBetweenPollsKeepsTheActionWaiting) {
    locker.blockSubject();
    planRecorded("planned");     // polls at 200, 400, 600
    locker.unblockSubject(250);  // free at 250
    clock.advance(300);
    locker.blockSubject();       // blocked again before the poll at 400
    locker.unblockSubject(300);  // free at 600
    clock.advance(1000);
    EXPECT_EQ(ran, (std::vector<std::string>{"planned@600"}));
}

TEST_F(SubjectLockerTest, ReleasingTheContextFirstDropsThePlannedAction) {
    locker.blockSubject();
    planRecorded("dropped");
    std::optional<bool> answer;
    locker.waitForUnblock([&answer](bool free) { answer = free; });
    clock.advance(100);
    context.unsubscribeAll();
    locker.unblockSubject(0);
    clock.advance(1000);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(answer, false);
}

TEST_F(SubjectLockerTest, WaitOnAFreeLockAnswersTrueAtOnce) {
    std::optional<bool> answer;
    locker.waitForUnblock([&answer](bool free) { answer = free; });
    EXPECT_EQ(answer, true);
}

TEST_F(SubjectLockerTest, FailingPlannedActionIsLoggedNotThrown) {
    test::LogCapture log;
    EXPECT_NO_THROW(locker.planAction([] { throw std::runtime_error("step failed"); }));
    EXPECT_EQ(log.linesWithLevels(),
              (std::vector<std::string>{"exception [SubjectLocker] Planned action failed: step failed"}));
}

TEST_F(SubjectLockerTest, PendingStepsStaySoundWhenTheLockerIsGone) {
    {
        SubjectLocker shortLived(context, clock);
        shortLived.blockSubject();
        shortLived.planAction([this] { ran.push_back("orphan"); });
        shortLived.unblockSubject(100);
    }
    clock.advance(1000);
    EXPECT_EQ(ran, (std::vector<std::string>{"orphan"}));
}

}  // namespace
}  // namespace bw
