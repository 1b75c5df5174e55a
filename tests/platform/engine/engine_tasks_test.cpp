/*
 * Runs coroutine tasks on the engine fixture and checks when they finish, fail or get canceled.
 * The small coroutines above each test suspend on a delay or a thread switch, and the tests move
 * them on by stepping frames, so timing is counted in frames rather than in real time.
 */
#include "platform/async/cancellation.h"
#include "platform/async/scheduler.h"
#include "platform/async/when_all.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace bw::engine {
namespace {

using EngineTasks = test::EngineFixture;

async::Task<bool> roundTrip() {
    // Taken before the first switch, so both later comparisons are against the thread the
    // coroutine began on.
    const auto mainThread = bw::async::currentThread();
    co_await async::switchToThreadPool();
    const bool wasOffMain = bw::async::currentThread() != mainThread;
    co_await async::switchToMainThread();
    co_return wasOffMain&& bw::async::currentThread() == mainThread;
}

TEST_F(EngineTasks, ThreadPoolRoundTripComesBackInTheRoutinePhase) {
    async::Task<bool> task = roundTrip();
    const bool cameBack = stepUntilCompleted(task, 100000);  // the pool thread may need a moment; frames are cheap
    EXPECT_TRUE(cameBack);
}

async::Task<> failLater() {
    co_await async::delay(0.5);
    throw std::runtime_error("forgotten failure");
}

TEST_F(EngineTasks, AForgottenTaskFailureIsLoggedAsAnException) {
    // Nobody awaits the task after forget(), so the log is where its exception can still be seen.
    failLater().forget();
    stepSeconds(0.5);
    EXPECT_TRUE(logContains("forgotten failure", LogLevel::Exception));
}

async::Task<int> afterDelay(double seconds, int value) {
    co_await async::delay(seconds);
    co_return value;
}

TEST_F(EngineTasks, DelaysAndWhenAllFollowTheFixedFrameClock) {
    std::vector<async::Task<int>> tasks;
    tasks.push_back(afterDelay(0.25, 1));
    tasks.push_back(afterDelay(0.5, 2));
    async::Task<std::vector<int>> all = async::whenAll(std::move(tasks));
    // Half a second is 30 frames here: after 29 the longer task still waits, and the next one
    // completes it and with it the combined task.
    step(29);
    EXPECT_FALSE(all.isCompleted());
    step();
    ASSERT_TRUE(all.isCompleted());
    EXPECT_EQ(all.result(), (std::vector<int>{1, 2}));
}

async::Task<bool> canceledAfter(double seconds) {
    async::CancellationTokenSource source;
    source.cancelAfter(seconds);
    async::CancellationToken token = source.token();
    try {
        // The wait is far longer than the cancel time, so the task returns true only if the token
        // cuts it short.
        co_await async::delay(100.0, token);
    } catch (const async::OperationCanceled&) {
        co_return true;
    }
    co_return false;
}

TEST_F(EngineTasks, CancelAfterEndsAWaitInScaledTime) {
    async::Task<bool> task = canceledAfter(1.0);
    // The cancellation shows on step 61, one frame after the 60 that make up a second.
    step(60);
    EXPECT_FALSE(task.isCompleted());
    step();
    ASSERT_TRUE(task.isCompleted());
    EXPECT_TRUE(task.result());
}

TEST_F(EngineTasks, PendingWaitsAreCanceledWhenTheEngineGoesAway) {
    async::Task<int> pending = afterDelay(100.0, 1);
    // Called by hand with the wait still open. GoogleTest calls it again after the body, so the
    // fixture's TearDown() has to cope with running twice.
    TearDown();
    EXPECT_TRUE(pending.isCanceled());
}

}  // namespace
}  // namespace bw::engine
