/*
 * Checks waits that finish with the passing of frames: a lock with delayed release, callbacks
 * turned into tasks, and actions put off to the next frame. The engine fixture moves game time by
 * hand, so a test can look at the state just before and just after a delay ends. The context
 * matters as much as the clock, since releasing it ends the waits that are still open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/callbacks/awaitable_callback.h"
#include "core/subjects/game_time_delay_scheduler.h"
#include "core/subjects/manual_subject_context.h"
#include "core/subjects/subject_locker.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class GameTimeWaitsTest : public test::EngineFixture {};

TEST_F(GameTimeWaitsTest, LockerUnblocksAfterItsDelayInGameTimeAndRunsPlannedActions) {
    ManualSubjectContext context;
    SubjectLocker locker(context, GameTimeDelayScheduler::shared());
    // Blocks are counted, so two of them need two unblocks. Each unblock takes effect after its
    // 200 milliseconds, which is why the lock still reads as blocked right after both calls.
    locker.blockSubject();
    locker.blockSubject();
    int ran = 0;
    locker.planAction([&] { ++ran; });
    locker.unblockSubject(200);
    locker.unblockSubject(200);
    EXPECT_TRUE(locker.isBlocked());

    stepSeconds(0.1);
    EXPECT_TRUE(locker.isBlocked());
    EXPECT_EQ(ran, 0);
    // This brings the total to 0.25 seconds, past the 0.2 second delay, whereas the 0.1 seconds
    // before it fell short.
    stepSeconds(0.15);
    EXPECT_FALSE(locker.isBlocked());
    stepSeconds(0.25);
    EXPECT_EQ(ran, 1) << "the action runs at its own next poll that finds the lock free";

    locker.planAction([&] { ++ran; });
    EXPECT_EQ(ran, 2) << "a free lock runs the action at once";
}

TEST_F(GameTimeWaitsTest, ReleasedContextDropsAWaitingActionAndAnswersFalse) {
    ManualSubjectContext context;
    SubjectLocker locker(context, GameTimeDelayScheduler::shared());
    locker.blockSubject();
    bool ran = false;
    auto planned = locker.planActionAsync([&] { ran = true; });
    auto waited = locker.waitForUnblockAsync();
    // The lock is never unblocked here, so the release alone ends both waits. The planned task
    // completes without running its action, and the other answers false to say that the lock did
    // not open.
    context.unsubscribeAll();
    stepSeconds(0.5);
    EXPECT_TRUE(planned.isCompleted());
    EXPECT_FALSE(ran);
    ASSERT_TRUE(waited.isCompleted());
    EXPECT_FALSE(waited.result());
}

TEST_F(GameTimeWaitsTest, AwaitableCallbackKeepsTheFirstFiringEvenBeforeTheAwait) {
    AwaitableCallback<int> bridge;
    auto fire = bridge.callback();
    fire(7);
    // The first firing has already settled the result, so 8 is ignored and the later await still
    // gets 7.
    fire(8);
    auto task = bridge.Async();
    ASSERT_TRUE(task.isCompleted());
    EXPECT_EQ(task.result(), 7);
}

TEST_F(GameTimeWaitsTest, AwaitableCallbackIsCanceledByItsToken) {
    async::CancellationTokenSource source;
    AwaitableCallback<> bridge(source.token());
    source.cancel();
    EXPECT_TRUE(bridge.Async().isCanceled());
}

TEST_F(GameTimeWaitsTest, CallbackAfterACanceledTaskIsSkippedSilently) {
    bool called = false;
    AwaitableCallbackExtensions::Callback(async::Task<>::canceled(), [&] { called = true; });
    step();
    EXPECT_FALSE(called);
    EXPECT_TRUE(logLines().empty());

    // For contrast, a task that completed normally runs the callback within this call, with no
    // frame step needed.
    auto done =
        AwaitableCallbackExtensions::callCallbackAfterAction(async::Task<>::completed(), [&] { called = true; });
    EXPECT_TRUE(done.isCompleted());
    EXPECT_TRUE(called);
}

TEST_F(GameTimeWaitsTest, LaterRunsTheActionInTheNextFrame) {
    std::vector<int> order;
    Later::run([&] { order.push_back(2); });
    order.push_back(1);
    EXPECT_EQ(order, (std::vector<int>{1}));
    step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace bw
