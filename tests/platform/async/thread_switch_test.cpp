/*
 * Checks on which thread a coroutine goes on after it hops to the thread pool or back to the main
 * thread. The coroutines hand back thread ids or values, partly through references to the test's
 * locals, which must outlive the task. The test pumps frames with stepUntil until the task
 * completes and then compares the ids with its own.
 */
#include "platform/async/current_thread.h"
#include "platform/async/scheduler.h"

#include "frame_stepper.h"
#include "platform/async/task.h"

#include <gtest/gtest.h>

#include <thread>

namespace bw::async {
namespace {

using test::FrameStepper;

struct ThreadTrace {
    std::thread::id worker;
    std::thread::id afterReturn;
};

Task<> roundTrip(ThreadTrace& trace) {
    co_await switchToThreadPool();
    trace.worker = bw::async::currentThread();
    co_await switchToMainThread();
    trace.afterReturn = bw::async::currentThread();
}

Task<int> computeOnPool() {
    co_await switchToThreadPool();
    co_return 5;
}

Task<std::thread::id> awaitPoolResult(int& value) {
    value = co_await computeOnPool();
    co_return bw::async::currentThread();
}

TEST(ThreadSwitch, RoundTripFromTheMainThreadToThePoolAndBack) {
    FrameStepper frames;
    ThreadTrace trace;
    Task<> task = roundTrip(trace);
    ASSERT_TRUE(frames.stepUntil([&] { return task.isCompleted(); }));
    // A failure stored in the task would be rethrown here, before the ids are compared.
    task.result();
    EXPECT_NE(trace.worker, std::this_thread::get_id());
    // A default id stands for no thread, so this shows that the worker id was really written.
    EXPECT_NE(trace.worker, std::thread::id());
    EXPECT_EQ(trace.afterReturn, std::this_thread::get_id());
}

TEST(ThreadSwitch, AnAwaiterOnTheMainThreadResumesThereWhenTheTaskEndsOnThePool) {
    FrameStepper frames;
    int value = 0;
    Task<std::thread::id> task = awaitPoolResult(value);
    ASSERT_TRUE(frames.stepUntil([&] { return task.isCompleted(); }));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(task.result(), std::this_thread::get_id());
}

TEST(ThreadSwitch, SwitchingToTheMainThreadOnItContinuesAtOnce) {
    FrameStepper frames;
    auto body = []() -> Task<> { co_await switchToMainThread(); };
    // No frame is stepped, so a continuation queued for a later frame would leave the task pending
    // and fail the check.
    EXPECT_TRUE(body().isCompleted());
}

}  // namespace
}  // namespace bw::async
