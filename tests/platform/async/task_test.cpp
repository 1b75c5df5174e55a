/*
 * Exercises Task coroutines with a FrameStepper in place of a running frame loop. The small
 * coroutines at the top either finish at once or wait on nextFrame(), and the tests call step() to
 * let the waiting ones go on. Checks made before a step show what runs eagerly or stays pending;
 * checks after it cover results, failures and the resumption of awaiters.
 */
#include "platform/async/task.h"

#include "frame_stepper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bw::async {
namespace {

using test::FrameStepper;

Task<int> answerNow() {
    co_return 42;
}

Task<int> answerNextFrame(std::vector<std::string>& trace) {
    trace.push_back("started");
    co_await nextFrame();
    trace.push_back("resumed");
    co_return 7;
}

Task<> failAfterAFrame() {
    co_await nextFrame();
    throw std::runtime_error("boom");
}

Task<int> addOne(Task<int> inner) {
    int value = co_await inner;
    co_return value + 1;
}

TEST(Task, StartsAtOnceAndRunsUntilItsFirstWait) {
    FrameStepper frames;
    std::vector<std::string> trace;
    Task<int> task = answerNextFrame(trace);
    EXPECT_EQ(trace, std::vector<std::string>{"started"});
    EXPECT_FALSE(task.isCompleted());
    // Asking a pending task for its result throws std::logic_error instead of blocking until there
    // is one.
    EXPECT_THROW(task.result(), std::logic_error);

    frames.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"started", "resumed"}));
    ASSERT_TRUE(task.isCompleted());
    EXPECT_EQ(task.result(), 7);
}

TEST(Task, AwaitingACompletedTaskContinuesWithoutSuspending) {
    FrameStepper frames;
    Task<int> task = addOne(answerNow());
    ASSERT_TRUE(task.isCompleted());
    EXPECT_EQ(task.result(), 43);
    EXPECT_EQ(addOne(Task<int>::fromResult(1)).result(), 2);
}

TEST(Task, AFailureIsStoredAndRethrownToEveryAwaiter) {
    FrameStepper frames;
    Task<> failing = failAfterAFrame();
    auto awaitIt = [](Task<> task) -> Task<std::string> {
        try {
            co_await task;
        } catch (const std::runtime_error& error) {
            co_return error.what();
        }
        co_return "no failure";
    };
    // Both awaiters suspend on the same task before it fails, so one stored exception has to reach
    // two separate catch blocks.
    Task<std::string> first = awaitIt(failing);
    Task<std::string> second = awaitIt(failing);
    frames.step();
    ASSERT_TRUE(failing.isFaulted());
    EXPECT_FALSE(failing.isCanceled());
    EXPECT_EQ(first.result(), "boom");
    EXPECT_EQ(second.result(), "boom");
    EXPECT_THROW(failing.result(), std::runtime_error);
}

TEST(Task, SeveralAwaitersOfOneTaskAllResume) {
    FrameStepper frames;
    std::vector<std::string> trace;
    Task<int> shared = answerNextFrame(trace);
    std::vector<Task<int>> awaiters;
    for (int i = 0; i < 3; ++i) awaiters.push_back(addOne(shared));
    frames.step();
    for (auto& awaiter : awaiters) EXPECT_EQ(awaiter.result(), 8);
}

TEST(Task, ALongLoopOverCompletedTasksDoesNotGrowTheStack) {
    FrameStepper frames;
    auto sum = []() -> Task<long> {
        long total = 0;
        // Each await finds a finished task. If it resumed the loop through a nested call instead
        // of carrying on, 200000 rounds would pile up stack frames.
        for (int i = 0; i < 200000; ++i) total += co_await Task<int>::fromResult(1);
        co_return total;
    };
    EXPECT_EQ(sum().result(), 200000);
}

TEST(Task, ALongChainOfSuspendedAwaitersUnwindsBySymmetricTransfer) {
    FrameStepper frames;
    auto waitOneFrame = []() -> Task<int> {
        co_await nextFrame();
        co_return 0;
    };
    Task<int> chain = waitOneFrame();
    // Each round wraps the previous task, so 20000 coroutines wait on one another and a single
    // step must finish them from the innermost outwards. Each link adds 1 to the initial 0, which
    // gives 20000.
    for (int i = 0; i < 20000; ++i) chain = addOne(chain);
    frames.step();
    EXPECT_EQ(chain.result(), 20000);
}

TEST(Task, ReadyMadeTasks) {
    EXPECT_TRUE(Task<>::completed().isCompleted());
    EXPECT_TRUE(Task<>::canceled().isCanceled());
    // A canceled task counts as faulted too, while an ordinary failure does not count as canceled.
    EXPECT_TRUE(Task<>::canceled().isFaulted());
    Task<int> failed = Task<int>::fromException(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_TRUE(failed.isFaulted());
    EXPECT_FALSE(Task<int>().isValid());
}

}  // namespace
}  // namespace bw::async
