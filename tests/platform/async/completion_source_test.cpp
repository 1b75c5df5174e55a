/*
 * Checks the source side of a task: a result, failure or cancellation set by hand and delivered to
 * whoever awaits it. Most tests run without a scheduler, so an awaiting coroutine resumes inside
 * the call that sets the outcome. The last one covers an awaiter that outlives the scheduler it
 * started under.
 */
#include "platform/async/completion_source.h"

#include "frame_stepper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace bw::async {
namespace {

using test::FrameStepper;

// The task is taken by value, so it lives in the coroutine's frame for as long as the wait lasts.
Task<std::string> awaitText(Task<std::string> task) {
    std::string text = co_await task;
    co_return "got " + text;
}

TEST(CompletionSource, AResultSetBeforeTheAwaitIsRemembered) {
    CompletionSource<std::string> source;
    source.setResult("early");
    Task<std::string> awaiter = awaitText(source.task());
    ASSERT_TRUE(awaiter.isCompleted());
    EXPECT_EQ(awaiter.result(), "got early");
}

TEST(CompletionSource, SettingResumesTheWaitingAwaiterAtOnce) {
    CompletionSource<std::string> source;
    Task<std::string> awaiter = awaitText(source.task());
    EXPECT_FALSE(awaiter.isCompleted());
    source.setResult("late");
    ASSERT_TRUE(awaiter.isCompleted());
    EXPECT_EQ(awaiter.result(), "got late");
}

TEST(CompletionSource, IsOneShot) {
    CompletionSource<int> source;
    EXPECT_TRUE(source.trySetResult(1));
    // Later attempts return false and leave the first result alone, while the plain setter throws.
    EXPECT_FALSE(source.trySetResult(2));
    EXPECT_FALSE(source.trySetCanceled());
    EXPECT_THROW(source.setResult(3), std::logic_error);
    EXPECT_EQ(source.task().result(), 1);
}

TEST(CompletionSource, FailureAndCancellationReachTheAwaiter) {
    CompletionSource<std::string> failing;
    Task<std::string> failed = awaitText(failing.task());
    failing.setException(std::make_exception_ptr(std::runtime_error("no")));
    EXPECT_TRUE(failed.isFaulted());
    EXPECT_FALSE(failed.isCanceled());

    CompletionSource<> canceled;
    canceled.setCanceled();
    EXPECT_TRUE(canceled.task().isCanceled());
    EXPECT_THROW(canceled.task().result(), OperationCanceled);
}

}  // namespace
}  // namespace bw::async

namespace bw::async {
namespace {

TEST(CompletionSource, AnAwaiterWhoseSchedulerIsGoneResumesWhereTheSourceIsSet) {
    CompletionSource<std::string> source;
    Task<std::string> awaiter;
    {
        // The wait begins while this scheduler is current and is still pending when the block
        // destroys it.
        test::FrameStepper frames;
        awaiter = awaitText(source.task());
    }
    std::thread completer([&source] { source.setResult("after"); });
    // Joining first makes the completion on the other thread visible to the checks below.
    completer.join();
    ASSERT_TRUE(awaiter.isCompleted());
    EXPECT_EQ(awaiter.result(), "got after");
}

}  // namespace
}  // namespace bw::async
