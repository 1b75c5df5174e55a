/*
 * Checks that whenAll waits for its slowest task, returns results in argument order and holds back
 * a failure until the other tasks have ended. Timed waits advance with FrameStepper steps, and a
 * CompletionSource lets a test end one task by hand at a chosen moment.
 */
#include "platform/async/when_all.h"

#include "frame_stepper.h"
#include "platform/async/completion_source.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace bw::async {
namespace {

using test::FrameStepper;

Task<int> valueAfter(double seconds, int value) {
    co_await delay(seconds);
    co_return value;
}

Task<> failAfter(double seconds) {
    co_await delay(seconds);
    throw std::runtime_error("failed");
}

TEST(WhenAll, CompletesAfterTheSlowestWithResultsInTheGivenOrder) {
    FrameStepper frames;
    std::vector<Task<int>> tasks;
    tasks.push_back(valueAfter(0.5, 1));
    tasks.push_back(valueAfter(0.1, 2));
    tasks.push_back(Task<int>::fromResult(3));
    Task<std::vector<int>> all = whenAll(std::move(tasks));

    // The 0.5 s wait is pending after 29 steps and over after the thirtieth, which fits steps of
    // 1/60 s: 30 / 60 = 0.5.
    frames.step(29);
    EXPECT_FALSE(all.isCompleted());
    frames.step();
    ASSERT_TRUE(all.isCompleted());
    EXPECT_EQ(all.result(), (std::vector<int>{1, 2, 3}));
}

TEST(WhenAll, AFailureIsRethrownOnlyOnceEveryTaskHasEnded) {
    FrameStepper frames;
    CompletionSource<> slow;
    Task<> all = whenAll(failAfter(0.1), slow.task());
    frames.step(30);
    EXPECT_FALSE(all.isCompleted());
    // Ending the last open task completes the combined one within this call, with no further step.
    slow.setResult();
    ASSERT_TRUE(all.isFaulted());
    EXPECT_THROW(all.result(), std::runtime_error);
}

TEST(WhenAll, OfNothingIsCompleted) {
    EXPECT_TRUE(whenAll(std::vector<Task<>>{}).isCompleted());
    EXPECT_TRUE(whenAll(std::vector<Task<int>>{}).result().empty());
}

}  // namespace
}  // namespace bw::async
