/*
 * Checks when waits resume, in which order posted work runs and what shutdown does to coroutines
 * still waiting. The tests drive a scheduler by hand, one frame at a time, and record the frame
 * number at which a coroutine continues. Creating the stepper makes its scheduler the current one,
 * and destroying it is the shutdown. Tasks that must be inspected after shutdown are declared
 * outside the block that holds the stepper.
 */
#include "platform/async/scheduler.h"

#include "frame_stepper.h"
#include "platform/async/completion_source.h"
#include "platform/async/task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw::async {
namespace {

using test::FrameStepper;

TEST(Scheduler, NextFrameResumesInTheNextFrameNotInTheCurrentOne) {
    FrameStepper frames;
    std::int64_t resumedIn = -1;
    frames.step();  // frame 1 has begun; a wait started now belongs to it
    // Coroutine lambdas are named: their captures live in the closure, which must outlive the task.
    auto body = [&]() -> Task<> {
        co_await nextFrame();
        resumedIn = Scheduler::require().frame();
    };
    Task<> task = body();
    // Runs the routine phase again without beginning a new frame, so the frame number stays 1 and
    // the wait must not end.
    frames.scheduler.runFrame();  // the rest of frame 1's routine phase
    EXPECT_EQ(resumedIn, -1);
    frames.step();
    EXPECT_EQ(resumedIn, 2);
    EXPECT_TRUE(task.isCompleted());
}

TEST(Scheduler, AWaitStartedInsideTheRoutinePhaseWaitsForTheNextFrame) {
    FrameStepper frames;
    std::vector<std::int64_t> resumedFrames;
    auto body = [&]() -> Task<> {
        for (int i = 0; i < 3; ++i) {
            co_await nextFrame();
            resumedFrames.push_back(Scheduler::require().frame());
        }
    };
    Task<> task = body();
    // Each resumption starts the next wait in the same phase. If that wait were served at once,
    // all three entries would show frame 1.
    frames.step(5);
    EXPECT_EQ(resumedFrames, (std::vector<std::int64_t>{1, 2, 3}));
}

struct DelayCase {
    double seconds;
    double frameTime;
    std::int64_t expectedFrame;
};

// GoogleTest finds this function by its name and uses it to print the parameter.
void PrintTo(const DelayCase& c, std::ostream* out) {
    *out << c.seconds << " s at frame time " << c.frameTime;
}

class DelayInScaledTime : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayInScaledTime, ResumesInTheFirstFrameThatReachesTheDelay) {
    const DelayCase c = GetParam();
    FrameStepper frames;
    std::int64_t resumedIn = -1;
    auto body = [&]() -> Task<> {
        co_await delay(c.seconds);
        resumedIn = Scheduler::require().frame();
    };
    Task<> task = body();
    // The cap ends the loop if the delay never resumes, and the check below then fails on -1
    // instead of hanging.
    for (int i = 0; i < 1000 && resumedIn < 0; ++i) frames.step(1, c.frameTime);
    // A delay of 0.5 s at 0.1 s per frame ends in frame 5, and 0.01 s is already covered by the
    // first frame of 1/60 s.
    EXPECT_EQ(resumedIn, c.expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, DelayInScaledTime,
                         ::testing::Values(DelayCase{1.0, 1.0 / 60.0, 60}, DelayCase{0.5, 0.1, 5},
                                           DelayCase{0.01, 1.0 / 60.0, 1},
                                           // half time scale: half the scaled time per frame
                                           DelayCase{1.0, 0.5 / 60.0, 120}));

TEST(Scheduler, AZeroDelayCompletesAtOnce) {
    FrameStepper frames;
    auto body = []() -> Task<> { co_await delay(0.0); };
    Task<> task = body();
    EXPECT_TRUE(task.isCompleted());
}

TEST(Scheduler, PostedWorkRunsInTheNextRoutinePhaseInOrder) {
    FrameStepper frames;
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) frames.scheduler.post([&order, i] { order.push_back(i); });
    EXPECT_TRUE(order.empty());
    frames.step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(Scheduler, ShutdownCancelsWaitsThatAreStillPending) {
    bool canceled = false;
    auto body = [&]() -> Task<> {
        try {
            co_await delay(100.0);
        } catch (const OperationCanceled&) {
            canceled = true;
            // Passing the exception on is what marks the task as canceled. Swallowing it would let
            // the task complete normally.
            throw;
        }
    };
    Task<> task;
    {
        FrameStepper frames;
        task = body();
        frames.step();
        EXPECT_FALSE(task.isCompleted());
    }
    EXPECT_TRUE(canceled);
    EXPECT_TRUE(task.isCanceled());
}

TEST(Scheduler, ShutdownCancelsItsTokenSoAnAwaitNothingWouldCompleteUnwinds) {
    bool canceled = false;
    auto body = [&](CancellationToken token) -> Task<> {
        // Nothing sets a result here, so the callback on the token is the one way this await can
        // end.
        CompletionSource<int> orCanceled;
        CancellationRegistration registration =
            token.registerCallback([orCanceled]() mutable { orCanceled.trySetCanceled(); });
        try {
            co_await orCanceled.task();
        } catch (const OperationCanceled&) {
            canceled = true;
            throw;
        }
    };
    Task<> task;
    {
        FrameStepper frames;
        const CancellationToken token = Scheduler::require().shutdownToken();
        task = body(token);
        frames.step();
        EXPECT_FALSE(token.isCancellationRequested());
        EXPECT_FALSE(task.isCompleted());
    }
    EXPECT_TRUE(canceled);
    EXPECT_TRUE(task.isCanceled());
}

TEST(Scheduler, WithoutASchedulerWaitingIsAMisuse) {
    EXPECT_EQ(Scheduler::current(), nullptr);
    // The exception comes from the call itself, before anything is awaited.
    EXPECT_THROW(nextFrame(), std::logic_error);
}

}  // namespace
}  // namespace bw::async
