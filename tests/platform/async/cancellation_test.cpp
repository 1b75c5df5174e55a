/*
 * Checks how cancellation reaches waits, timers and callbacks. Two small coroutines turn the
 * outcome of a wait into a word, so a test can start one, cancel its source, step frames and read
 * how it ended. A frame stepper has to exist before a wait or a timed cancel starts, since both
 * depend on the current scheduler. Plain callbacks work without one.
 */
#include "platform/async/cancellation.h"

#include "frame_stepper.h"
#include "platform/async/task.h"

#include <gtest/gtest.h>

namespace bw::async {
namespace {

using test::FrameStepper;

// Returns how the wait ended: "done" or "canceled".
Task<const char*> delayWith(double seconds, CancellationToken token) {
    try {
        co_await delay(seconds, token);
    } catch (const OperationCanceled&) {
        co_return "canceled";
    }
    co_return "done";
}

Task<const char*> nextFrameWith(CancellationToken token) {
    try {
        co_await nextFrame(token);
    } catch (const OperationCanceled&) {
        co_return "canceled";
    }
    co_return "done";
}

TEST(Cancellation, CancelingEndsAPendingDelayInTheNextRoutinePhase) {
    FrameStepper frames;
    CancellationTokenSource source;
    Task<const char*> waiting = delayWith(10.0, source.token());
    frames.step(3);
    source.cancel();
    // Canceling by itself does not resume the waiting coroutine: it unwinds in the next step, from
    // within the scheduler.
    EXPECT_FALSE(waiting.isCompleted());
    frames.step();
    ASSERT_TRUE(waiting.isCompleted());
    EXPECT_STREQ(waiting.result(), "canceled");
}

TEST(Cancellation, AnAlreadyCanceledTokenEndsTheWaitAtOnce) {
    FrameStepper frames;
    CancellationTokenSource source;
    source.cancel();
    EXPECT_STREQ(nextFrameWith(source.token()).result(), "canceled");
    // Even a zero delay, which would otherwise finish at once, reports the cancellation first.
    EXPECT_STREQ(delayWith(0.0, source.token()).result(), "canceled");
}

TEST(Cancellation, AWaitThatEndsFirstIsNotCanceledLater) {
    FrameStepper frames;
    CancellationTokenSource source;
    Task<const char*> waiting = nextFrameWith(source.token());
    frames.step();
    // The wait ended in the step before, so this cancel has nothing left to act on.
    source.cancel();
    frames.step();
    EXPECT_STREQ(waiting.result(), "done");
}

TEST(Cancellation, CancelAfterCountsScaledFrameTime) {
    FrameStepper frames;
    CancellationTokenSource source;
    source.cancelAfter(0.5);
    Task<const char*> waiting = delayWith(10.0, source.token());
    // 0.5 s is 30 frames of 1/60 s, so the token is still live after 29.
    frames.step(29);
    EXPECT_FALSE(source.isCancellationRequested());
    frames.step();
    EXPECT_TRUE(source.isCancellationRequested());
    // The timer fires in frame 30, and one more step lets the canceled delay unwind.
    frames.step();
    EXPECT_STREQ(waiting.result(), "canceled");
}

TEST(Cancellation, ALaterCancelAfterReplacesTheEarlierTimer) {
    FrameStepper frames;
    CancellationTokenSource source;
    source.cancelAfter(0.1);
    source.cancelAfter(1.0);
    // Half a second is well past the replaced 0.1 s timer. The new one fires at 60 frames.
    frames.step(30);
    EXPECT_FALSE(source.isCancellationRequested());
    frames.step(30);
    EXPECT_TRUE(source.isCancellationRequested());
}

TEST(Cancellation, CallbacksRunOnceAndUnregisterWithTheirRegistration) {
    CancellationTokenSource source;
    int kept = 0;
    int dropped = 0;
    // The registration object must be kept, because its destruction removes the callback, as the
    // inner block shows.
    auto keptRegistration = source.token().registerCallback([&] { ++kept; });
    {
        auto droppedRegistration = source.token().registerCallback([&] { ++dropped; });
    }
    source.cancel();
    source.cancel();
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);

    int late = 0;
    // Registering on a token that is already canceled runs the callback immediately, inside this
    // call.
    auto lateRegistration = source.token().registerCallback([&] { ++late; });
    EXPECT_EQ(late, 1);
    EXPECT_THROW(source.token().throwIfCancellationRequested(), OperationCanceled);
    EXPECT_FALSE(CancellationToken::none().canBeCanceled());
}

}  // namespace
}  // namespace bw::async
