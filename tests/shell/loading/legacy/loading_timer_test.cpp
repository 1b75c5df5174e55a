#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/loading/legacy/loading_timer.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class LoadingTimerTest : public test::EngineFixture {
protected:
    void work(double ms) { clock().advanceSeconds(ms / 1000.0); }
};

TEST_F(LoadingTimerTest, BudgetOf40MsIsMeasuredFromTheFirstQuestionOfAFrame) {
    work(100);  // before the first question: not counted
    EXPECT_FALSE(LoadingTimer::isTimeForPause());
    work(39.5);
    EXPECT_FALSE(LoadingTimer::isTimeForPause());
    work(0.5);
    EXPECT_TRUE(LoadingTimer::isTimeForPause());

    step();
    EXPECT_FALSE(LoadingTimer::isTimeForPause());
}

TEST_F(LoadingTimerTest, MakeAPauseGivesTheFrameBackOnlyWhenTheBudgetIsSpent) {
    EXPECT_TRUE(LoadingTimer::makeAPause().isCompleted());

    work(45);
    async::Task<> pause = LoadingTimer::makeAPause();
    EXPECT_FALSE(pause.isCompleted());
    step();
    EXPECT_TRUE(pause.isCompleted());
    EXPECT_FALSE(LoadingTimer::isTimeForPause());
}

TEST_F(LoadingTimerTest, NextFrameCallbacksOfOneFrameRunTogetherInOrder) {
    std::vector<std::string> calls;
    LoadingTimer::onNextFrame([&calls] { calls.push_back("first"); });
    LoadingTimer::onNextFrame(nullptr);
    LoadingTimer::onNextFrame([&calls] { calls.push_back("second"); });
    EXPECT_TRUE(calls.empty());

    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    step();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(LoadingTimerTest, FailingNextFrameCallbackDoesNotStopTheOthers) {
    std::vector<std::string> calls;
    LoadingTimer::onNextFrame([] { throw std::runtime_error("broken callback"); });
    LoadingTimer::onNextFrame([&calls] { calls.push_back("still runs"); });
    step();

    EXPECT_EQ(calls, std::vector<std::string>{"still runs"});
    EXPECT_TRUE(logContains("broken callback", engine::LogLevel::Exception));
}

TEST_F(LoadingTimerTest, CallbackAddedWhileTheCallbacksRunWaitsForTheNextRound) {
    std::vector<std::string> calls;
    LoadingTimer::onNextFrame([&calls] {
        calls.push_back("outer");
        LoadingTimer::onNextFrame([&calls] { calls.push_back("inner"); });
    });
    step();
    EXPECT_EQ(calls, std::vector<std::string>{"outer"});
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

#if BW_DEV_BUILD
TEST_F(LoadingTimerTest, StepKeepingTheFrameBusyOver200MsIsReported) {
    EXPECT_FALSE(LoadingTimer::isTimeForPause());
    work(200);
    static_cast<void>(LoadingTimer::makeAPause());
    EXPECT_FALSE(logContains("[LoadingTimer] Loading step taking too long"));

    step();
    EXPECT_FALSE(LoadingTimer::isTimeForPause());
    work(250);
    static_cast<void>(LoadingTimer::makeAPause());
    EXPECT_TRUE(logContains("[LoadingTimer] Loading step taking too long: 250ms", engine::LogLevel::Warning));
}
#endif

}  // namespace
}  // namespace bw
