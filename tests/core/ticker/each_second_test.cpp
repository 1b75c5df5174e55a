#include "core/ticker/each_second.h"
#include "core/subjects/manual_subject_context.h"
#include "core/ticker/storage_fixture.h"
#include "core/ticker/subject_generators.h"
#include "platform/engine/game_object.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bw {
namespace {

class EachSecondTest : public test::StorageFixture {
protected:
    // Makes the ticker and lets it start.
    EachSecond& runningTicker() {
        EachSecond& ticker = EachSecond::Instance();
        step(2);
        return ticker;
    }
    CallbackVoid note(std::string name) {
        return [this, name] { trace.push_back(name + "@" + std::to_string(frame())); };
    }

    std::vector<std::string> trace;
};

TEST_F(EachSecondTest, TheTickerIsOnePersistentObject) {
    EachSecond& ticker = EachSecond::Instance();
    EXPECT_EQ(&EachSecond::Instance(), &ticker);
    EXPECT_EQ(ticker.gameObject().name(), "[EachSecond]");
    EXPECT_TRUE(ticker.gameObject().survivesSceneChanges());
}

TEST_F(EachSecondTest, ADestroyedTickerIsMadeAgain) {
    EachSecond* first = &EachSecond::Instance();
    engine::destroy(&first->gameObject());
    step();
    EachSecond& second = EachSecond::Instance();
    EXPECT_EQ(second.gameObject().name(), "[EachSecond]");
    EXPECT_EQ(EachSecond::Instance().gameObject().componentCount(), 1u);
}

TEST_F(EachSecondTest, NextFrameCallbacksRunInQueueOrderInTheNextFrame) {
    runningTicker();
    const std::int64_t queuedIn = frame();
    EachSecond::onNextFrame(note("a"));
    EachSecond::onNextFrame(note("b"));
    EachSecond::onNextFrame(note("c"));
    step(2);
    const std::string next = std::to_string(queuedIn + 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@" + next, "b@" + next, "c@" + next}));
}

TEST_F(EachSecondTest, ACallbackQueuedByANextFrameCallbackRunsOneFrameLater) {
    runningTicker();
    const std::int64_t queuedIn = frame();
    EachSecond::onNextFrame([this] {
        note("outer")();
        EachSecond::onNextFrame(note("inner"));
    });
    EachSecond::onNextFrame(note("second"));
    step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer@" + std::to_string(queuedIn + 1),
                                               "second@" + std::to_string(queuedIn + 1),
                                               "inner@" + std::to_string(queuedIn + 2)}));
}

TEST_F(EachSecondTest, AFailingNextFrameCallbackDoesNotStopTheOthers) {
    runningTicker();
    EachSecond::onNextFrame([] { throw std::runtime_error("broken callback"); });
    EachSecond::onNextFrame(note("after"));
    step();
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_TRUE(logContains("broken callback", engine::LogLevel::Exception));
}

TEST_F(EachSecondTest, CallbacksQueuedBeforeTheTickerStartsRunAtItsFirstFullStep) {
    EachSecond::onNextFrame(note("early"));
    step();
    EXPECT_TRUE(trace.empty());
    step();
    EXPECT_EQ(trace, (std::vector<std::string>{"early@2"}));
}

TEST_F(EachSecondTest, TheEachFrameSignalFollowsTheNextFrameCallbacks) {
    EachSecond& ticker = runningTicker();
    ticker.signalEachFrame.addListener(note("frame"));
    EachSecond::onNextFrame(note("task"));
    step();
    const std::string now = std::to_string(frame());
    EXPECT_EQ(trace, (std::vector<std::string>{"task@" + now, "frame@" + now}));
}

TEST_F(EachSecondTest, AFailingEachFrameListenerDoesNotStopTheTicker) {
    EachSecond& ticker = runningTicker();
    ticker.signalEachFrame.addListener([] { throw std::runtime_error("bad listener"); });
    step();
    EachSecond::onNextFrame(note("still running"));
    step();
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_TRUE(logContains("bad listener", engine::LogLevel::Exception));
}

TEST_F(EachSecondTest, TheEachSecondSignalFirstFiresOneSecondAfterTheStart) {
    EachSecond& ticker = EachSecond::Instance();
    std::vector<double> ticks;
    ticker.signalEachSecond.addListener([&] { ticks.push_back(engine().time().time()); });
    step();
    const double startedAt = engine().time().time();
    stepSeconds(3.05);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(ticks[0] - startedAt, 1.0, 1e-6);
    EXPECT_NEAR(ticks[1] - ticks[0], 1.0, 1e-6);
}

TEST_F(EachSecondTest, SecondsAreGameTimeAndStopWithTheTimeScale) {
    EachSecond& ticker = runningTicker();
    int ticks = 0;
    ticker.signalEachSecond.addListener([&] { ++ticks; });
    engine().time().setTimeScale(0.0f);
    stepSeconds(2.0);
    EXPECT_EQ(ticks, 0);
}

TEST_F(EachSecondTest, TheCounterSubjectCountsSecondsFromItsFirstAccess) {
    runningTicker();
    stepSeconds(1.5);
    IBehaviorSubject<int>& counter = SubjectGenerators::eachSecond();
    const int first = counter.value();
    std::vector<int> seen;
    ManualSubjectContext context;
    counter.subscribe(
        &context, [&](int value) { seen.push_back(value); }, true);
    stepSeconds(2.0);
    context.unsubscribeAll();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));
}

TEST_F(EachSecondTest, PauseAndResumeRaiseTheirSignals) {
    EachSecond& ticker = runningTicker();
    ticker.signalOnPause.addListener(note("pause"));
    ticker.signalOnResume.addListener(note("resume"));
    ticker.signalOnQuit.addListener(note("quit"));
    engine().setApplicationPaused(true);
    engine().setApplicationPaused(false);
    engine().quit();
    const std::string now = std::to_string(frame());
    EXPECT_EQ(trace, (std::vector<std::string>{"pause@" + now, "resume@" + now, "quit@" + now}));
}

TEST_F(EachSecondTest, WaitSecondsCallsBackAfterTheDelayEvenWhenTheCallerIsGone) {
    runningTicker();
    auto* caller = engine::GameObject::create("Caller")->addComponent<test::RoutineHost>();
    bool called = false;
    EachSecond::waitSeconds(0.5, [&] { called = true; });
    engine::destroy(&caller->gameObject());
    stepSeconds(0.45);
    EXPECT_FALSE(called);
    stepSeconds(0.1);
    EXPECT_TRUE(called);
}

TEST_F(EachSecondTest, WaitSecondsInObjectNeverCallsBackOnceTheObjectIsDestroyed) {
    runningTicker();
    auto* host = engine::GameObject::create("Host")->addComponent<test::RoutineHost>();
    bool called = false;
    EachSecond::waitSecondsInObject(*host, 0.5, [&] { called = true; });
    stepSeconds(0.25);
    engine::destroy(&host->gameObject());
    stepSeconds(1.0);
    EXPECT_FALSE(called);
}

TEST_F(EachSecondTest, WaitSecondsInObjectCallsBackWhileTheObjectLives) {
    auto* host = engine::GameObject::create("Host")->addComponent<test::RoutineHost>();
    bool called = false;
    EachSecond::waitSecondsInObject(*host, 0.5, [&] { called = true; });
    stepSeconds(0.55);
    EXPECT_TRUE(called);
}

TEST_F(EachSecondTest, StartRoutineRunsOnTheTicker) {
    int steps = 0;
    EachSecond::startRoutine([](int& count) -> engine::Routine {
        for (;;) {
            ++count;
            co_await engine::WaitFrame{};
        }
    }(steps));
    step(3);
    EXPECT_EQ(steps, 4);
}

TEST_F(EachSecondTest, TheSplashScreenCallbackRunsAtOnce) {
    bool called = false;
    EachSecond::onSplashScreenGone([&] { called = true; });
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace bw
