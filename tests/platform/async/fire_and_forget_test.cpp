/*
 * Checks that the failure of a task nobody awaits still reaches the process-wide handler. The
 * fixture installs a handler that collects the messages and puts the previous one back afterwards.
 * Success, cancellation and an empty task must stay silent.
 */
#include "platform/async/fire_and_forget.h"

#include "platform/async/completion_source.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bw::async {
namespace {

class FireAndForget : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler captures the fixture, so it must not stay installed once the fixture is
        // gone.
        previous = setUnhandledFailureHandler(
            [this](std::exception_ptr error) { reported.push_back(describeException(error)); });
    }
    void TearDown() override { setUnhandledFailureHandler(previous); }

    UnhandledFailureHandler previous;
    std::vector<std::string> reported;
};

TEST_F(FireAndForget, AFailureIsReportedWhenTheTaskEnds) {
    CompletionSource<> source;
    // The source keeps the outcome open after the task is let go, so the report comes when the
    // exception is set.
    source.task().forget();
    EXPECT_TRUE(reported.empty());
    source.setException(std::make_exception_ptr(std::runtime_error("lost")));
    EXPECT_EQ(reported, std::vector<std::string>{"lost"});
}

TEST_F(FireAndForget, SuccessAndCancellationAreNotReported) {
    fireAndForget(Task<int>::fromResult(1));
    fireAndForget(Task<>::canceled());
    fireAndForget(Task<>());
    EXPECT_TRUE(reported.empty());
}

TEST_F(FireAndForget, AnAlreadyFailedTaskIsReportedAtOnce) {
    fireAndForget(Task<>::fromException(std::make_exception_ptr(std::runtime_error("early"))));
    EXPECT_EQ(reported, std::vector<std::string>{"early"});
}

}  // namespace
}  // namespace bw::async
