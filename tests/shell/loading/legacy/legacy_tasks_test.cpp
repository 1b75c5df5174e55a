/*
 * Checks the contract that the legacy loading tasks share: prepare, then start with a percent
 * callback and a completion callback, or startSync for the synchronous kind. LoadingTaskExecutor
 * takes a task through this sequence, while LegacyTaskRecorder collects the reports and counts
 * completions. Kinds differ in whether they report 100 by themselves, in the frame in which they
 * call back and in what a failure or a lost host does to the caller, and the tests pin each of
 * these down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/completion_source.h"
#include "platform/engine/game_object.h"
#include "shell/loading/legacy/legacy_task_recorder.h"
#include "shell/loading/legacy/loading_task_async.h"
#include "shell/loading/legacy/loading_task_delayed.h"
#include "shell/loading/legacy/loading_task_executor.h"
#include "shell/loading/legacy/loading_task_parallel.h"
#include "shell/loading/legacy/loading_task_routine_simple.h"
#include "shell/loading/legacy/loading_task_simple.h"
#include "shell/loading/legacy/wait_loading_task.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using test::LegacyTaskRecorder;

class LegacyTasksTest : public test::EngineFixture {};

// An empty component that serves only as the owner of a routine.
class HostComponent final : public engine::Component {};

// Passes only if startSync throws std::logic_error with exactly this text. An exception of another
// type is not caught here and fails the test on its own.
void expectSyncStartRefused(const LoadingTaskPtr& task, const std::string& message) {
    try {
        task->startSync();
        ADD_FAILURE() << "startSync was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(error.what(), message);
    }
}

TEST_F(LegacyTasksTest, AsynchronousKindsRefuseASynchronousStart) {
    const std::string refusal = "You can't start async task in sync mode";
    expectSyncStartRefused(LoadingTaskSimple::create([](CallbackVoid) {}), refusal);
    expectSyncStartRefused(LoadingTaskAsync::create([]() -> async::Task<> { co_return; }), refusal);
    expectSyncStartRefused(LoadingTaskRoutineSimple::createSkipFrame(), refusal);
    expectSyncStartRefused(std::make_shared<LoadingTaskDelayed>([] { return LoadingTaskSimple::createEmpty(); }),
                           refusal);
    expectSyncStartRefused(
        std::make_shared<LoadingTaskParallel>(LoadingTaskSimple::createEmpty(), LoadingTaskSimple::createEmpty()),
        refusal);
    // The wait task refuses with a text of its own, so it cannot share the constant above.
    expectSyncStartRefused(std::make_shared<WaitLoadingTask>(1.0f), "Can't start sync async task");
}

TEST_F(LegacyTasksTest, SimpleTaskCompletesItsCallerOnce) {
    // The body calls done twice and the task is started a second time below, yet the caller gets
    // one completion and a single report of 100.
    LoadingTaskPtr task = std::make_shared<LoadingTaskSimple>(
        [](CallbackPercents, CallbackVoid done) {
            done();
            done();
        },
        nullptr);
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(task, recorder.percents(), recorder.done());
    task->start(recorder.percents(), recorder.done());

    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(recorder.reports, std::vector<std::int32_t>{100});
}

TEST_F(LegacyTasksTest, SimpleTaskWithoutBodyCompletesOnceAndRunsItsStartActionInPrepare) {
    int started = 0;
    auto task = std::make_shared<LoadingTaskSimple>(nullptr, [&started] { ++started; });
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(task, recorder.percents(), recorder.done());
    // Starts the task directly, without prepare, which is why the start action still counts one
    // run; the repeated start adds no completion either.
    task->start(recorder.percents(), recorder.done());

    EXPECT_EQ(started, 1);
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(recorder.reports, std::vector<std::int32_t>{100});
}

TEST_F(LegacyTasksTest, SyncTaskRunsItsActionWithoutAReport) {
    int runs = 0;
    LoadingTaskPtr task = LoadingTaskSimple::createSync([&runs] { ++runs; });
    EXPECT_FALSE(task->isAsync());
    task->startSync();
    LegacyTaskRecorder recorder;
    // A synchronous task can also be started with callbacks: the action runs a second time and
    // completion is called, but no percentage is reported.
    task->start(recorder.percents(), recorder.done());

    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(recorder.reports.empty());
    EXPECT_EQ(recorder.completions, 1);
}

TEST_F(LegacyTasksTest, AsyncTaskCallsBackWhenItsBodiesEnd) {
    async::CompletionSource<> gate;
    // The gate is captured by copy and shares its state with the outer one, so setResult() below
    // releases the body. The closure has to outlive the suspended coroutine, because captures live
    // in the closure and not in the coroutine frame.
    LoadingTaskPtr task = LoadingTaskAsync::create([gate](CallbackPercents percents) -> async::Task<> {
        percents(40);
        co_await gate.task();
    });
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(task, recorder.percents(), recorder.done());
    EXPECT_EQ(recorder.completions, 0);

    gate.setResult();
    // The body resumes inside setResult(), with no frame in between. Unlike the simple task, this
    // one adds no final 100, so 40 stays the only report.
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(recorder.reports, std::vector<std::int32_t>{40});
}

TEST_F(LegacyTasksTest, FailingAsyncBodyIsLoggedAndNeverCallsBack) {
    LoadingTaskPtr task = LoadingTaskAsync::create([]() -> async::Task<> {
        // Suspends first, so the exception comes up in a later frame and not inside execute(),
        // where the caller could have caught it.
        co_await async::nextFrame();
        throw std::runtime_error("download failed");
    });
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(task, recorder.percents(), recorder.done());
    step(2);

    // A failed task leaves its caller waiting: the error is only logged, and completion never
    // arrives.
    EXPECT_EQ(recorder.completions, 0);
    EXPECT_TRUE(logContains("[LoadingTaskAsync]", engine::LogLevel::Exception));
    EXPECT_TRUE(logContains("download failed"));
}

TEST_F(LegacyTasksTest, RoutineTaskRunsItsRoutineThenReportsAndCallsBack) {
    LoadingTaskPtr task = std::make_shared<LoadingTaskRoutineSimple>(
        [](CallbackPercents percents) -> engine::Routine {
            percents(30);
            co_await engine::WaitFrame{};
            percents(60);
        },
        nullptr);
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(task, recorder.percents(), recorder.done());
    // The routine runs up to its first wait inside execute(), so 30 is there before any frame has
    // passed; 60 and the task's own 100 follow in the next one.
    EXPECT_EQ(recorder.reports, std::vector<std::int32_t>{30});

    step();
    EXPECT_EQ(recorder.reports, (std::vector<std::int32_t>{30, 60, 100}));
    EXPECT_EQ(recorder.completions, 1);
}

// The host decides who drives the routine. If it is destroyed midway, the routine stops and the
// caller is never called back; if it is already gone at the start, the ticker takes over and the
// task completes.
TEST_F(LegacyTasksTest, RoutineTaskStopsWithItsHostAndFallsBackToTheTickerWithoutOne) {
    engine::GameObject* object = engine::GameObject::create("host");
    auto* host = object->addComponent<HostComponent>();
    LegacyTaskRecorder hosted;
    LoadingTaskExecutor::execute(std::make_shared<LoadingTaskRoutineSimple>(
                                     [](CallbackPercents) -> engine::Routine {
                                         // Two waits are needed so that the routine is still
                                         // unfinished when its host goes.
                                         co_await engine::WaitFrame{};
                                         co_await engine::WaitFrame{};
                                     },
                                     host),
                                 hosted.percents(), hosted.done());
    engine::destroy(object);  // at the end of the next frame, before the routine's second step
    step(3);
    EXPECT_EQ(hosted.completions, 0);

    engine::GameObject* goneObject = engine::GameObject::create("gone host");
    auto task = std::make_shared<LoadingTaskRoutineSimple>(
        [](CallbackPercents) -> engine::Routine { co_await engine::WaitFrame{}; },
        goneObject->addComponent<HostComponent>());
    engine::destroy(goneObject);
    // Completes the destruction before the task is started, so the task finds its host gone.
    step();
    LegacyTaskRecorder unhosted;
    LoadingTaskExecutor::execute(task, unhosted.percents(), unhosted.done());
    step();
    EXPECT_EQ(unhosted.completions, 1);
}

TEST_F(LegacyTasksTest, SkipFrameTaskCallsBackInTheNextFrame) {
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(LoadingTaskRoutineSimple::createSkipFrame(), recorder.percents(), recorder.done());
    EXPECT_EQ(recorder.completions, 0);
    step();
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(recorder.reports, std::vector<std::int32_t>{100});
}

TEST_F(LegacyTasksTest, DelayedTaskCreatesPreparesAndStartsItsTaskWhenStarted) {
    std::vector<std::string> steps;
    LoadingTaskDelayed delayed([&steps]() -> LoadingTaskPtr {
        steps.push_back("created");
        return std::make_shared<LoadingTaskSimple>(
            [&steps](CallbackPercents percents, CallbackVoid done) {
                steps.push_back("started");
                percents(70);
                done();
            },
            [&steps] { steps.push_back("prepared"); });
    });
    // Preparing the delayed task creates nothing; the factory runs only in start(), which then
    // prepares the inner task before starting it.
    delayed.prepare();
    EXPECT_TRUE(steps.empty());

    LegacyTaskRecorder recorder;
    delayed.start(recorder.percents(), recorder.done());
    EXPECT_EQ(steps, (std::vector<std::string>{"created", "prepared", "started"}));
    // The body reports 70, and the 100 comes with the inner task's done.
    EXPECT_EQ(recorder.reports, (std::vector<std::int32_t>{70, 100}));
    EXPECT_EQ(recorder.completions, 1);
}

// Each half hands its callbacks out to the test, which then plays the two tasks in any order it
// likes.
TEST_F(LegacyTasksTest, ParallelTaskReportsTheMeanAndCallsBackAfterBoth) {
    CallbackPercents reportA;
    CallbackVoid finishA;
    auto a = std::make_shared<LoadingTaskSimple>(
        [&](CallbackPercents percents, CallbackVoid done) {
            reportA = percents;
            finishA = done;
        },
        nullptr);
    CallbackPercents reportB;
    CallbackVoid finishB;
    auto b = std::make_shared<LoadingTaskSimple>(
        [&](CallbackPercents percents, CallbackVoid done) {
            reportB = percents;
            finishB = done;
        },
        nullptr);
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(std::make_shared<LoadingTaskParallel>(a, b), recorder.percents(), recorder.done());

    reportA(40);
    reportB(61);
    // The mean of 40 and 61 is 50.5, reported as the whole number 50.
    EXPECT_EQ(recorder.reports.back(), 50);
    finishB();
    // One finished half is not enough; the caller hears back when the second one ends as well.
    EXPECT_EQ(recorder.completions, 0);
    finishA();
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(recorder.reports.back(), 100);
}

TEST_F(LegacyTasksTest, WaitTaskReportsTheTimePassedAndEndsWhenItIsUp) {
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(std::make_shared<WaitLoadingTask>(2.0f), recorder.percents(), recorder.done());
    EXPECT_EQ(recorder.reports, std::vector<std::int32_t>{0});
    step();
    // Less than one percent of the two seconds has passed after one frame, so the report is 0
    // again.
    EXPECT_EQ(recorder.reports, (std::vector<std::int32_t>{0, 0}));

    // Starts at one because a frame was already stepped above; the bound of 200 keeps a wait that
    // never ends from hanging the test.
    int frames = 1;
    while (recorder.completions == 0 && frames < 200) {
        step();
        ++frames;
        if (recorder.completions == 0) {
            // 100 is kept for the end: while the task is unfinished, its reports stay below it.
            EXPECT_LT(recorder.reports.back(), 100);
        }
    }
    EXPECT_EQ(recorder.completions, 1);
    EXPECT_EQ(recorder.reports.back(), 100);
    // The small tolerance absorbs floating-point rounding in the product; the next check limits
    // how late the task may end.
    EXPECT_GE(frames * kFrameTime, 2.0 - 1e-6);
    EXPECT_LE(frames, 121);
}

TEST_F(LegacyTasksTest, WaitOfNoTimeEndsInItsFirstStep) {
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(std::make_shared<WaitLoadingTask>(0.0f), recorder.percents(), recorder.done());
    // With no time to wait, the task ends inside execute(): the opening 0 is skipped and 100 is
    // the only report.
    EXPECT_EQ(recorder.reports, std::vector<std::int32_t>{100});
    EXPECT_EQ(recorder.completions, 1);
}

}  // namespace
}  // namespace bw
