#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/loading/legacy/legacy_task_recorder.h"
#include "shell/loading/legacy/loading_task_executor.h"
#include "shell/loading/legacy/loading_task_simple.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading/loading_tasks_extensions.h"
#include "shell/loading/recording_context.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using test::LegacyTaskRecorder;
using test::RecordingContext;

class LoadingAdaptersTest : public test::EngineFixture {};

TEST_F(LoadingAdaptersTest, SynchronousLegacyTaskRunsToItsEndWithinExecute) {
    std::vector<std::string> steps;
    ILoadingTaskV2Ptr node =
        LoadingTasksExtensions::toV2(LoadingTaskSimple::createSync([&steps] { steps.push_back("ran"); }), "Old");
    EXPECT_EQ(node->taskId(), "Old");
    EXPECT_FALSE(node->getChildTasks().has_value());

    RecordingContext context;
    EXPECT_TRUE(node->execute(context).isCompleted());
    EXPECT_EQ(steps, std::vector<std::string>{"ran"});
}

TEST_F(LoadingAdaptersTest, AsynchronousLegacyTaskEndsTheNodeWhenItCallsBack) {
    CallbackPercents report;
    CallbackVoid finish;
    auto old = std::make_shared<LoadingTaskSimple>(
        [&](CallbackPercents percents, CallbackVoid done) {
            report = percents;
            finish = done;
        },
        nullptr);
    RecordingContext context;
    ILoadingTaskV2Ptr node = LoadingTasksExtensions::toV2(old, "Old");
    async::Task<> run = node->execute(context);

    report(40);
    report(150);
    step(2);
    EXPECT_FALSE(run.isCompleted());
    finish();
    EXPECT_TRUE(run.isCompleted());
    ASSERT_EQ(context.reports.size(), 3u);
    EXPECT_FLOAT_EQ(context.reports[0], 0.4f);
    EXPECT_FLOAT_EQ(context.reports[1], 1.5f);
    EXPECT_FLOAT_EQ(context.reports[2], 1.0f);

    report(10);  // after the end: no longer reaches the context
    EXPECT_EQ(context.reports.size(), 3u);
}

TEST_F(LoadingAdaptersTest, FailureOfTheLegacyTaskFailsTheNode) {
    auto old = std::make_shared<LoadingTaskSimple>(nullptr, [] { throw std::runtime_error("prepare failed"); });
    RecordingContext context;
    EXPECT_THROW(LoadingTasksExtensions::toV2(old, "Old")->execute(context).result(), std::runtime_error);
}

TEST_F(LoadingAdaptersTest, LegacyProgressFillsTheNodesShareOfTheRun) {
    CallbackPercents report;
    CallbackVoid finish;
    auto old = std::make_shared<LoadingTaskSimple>(
        [&](CallbackPercents percents, CallbackVoid done) {
            report = percents;
            finish = done;
        },
        nullptr);
    LoadingTaskRunner runner(
        "Load", LoadingTaskV2::create("root", std::vector<ILoadingTaskV2Ptr>{LoadingTasksExtensions::toV2(old, "Old"),
                                                                             LoadingTaskV2::empty()}));
    async::Task<> run = runner.execute();
    report(50);
    EXPECT_EQ(runner.onProgressPercents().value(), 25);
    finish();
    EXPECT_TRUE(run.isCompleted());
    EXPECT_EQ(runner.onProgressPercents().value(), 100);
}

TEST_F(LoadingAdaptersTest, TreeRunsAsALegacyTask) {
    std::vector<std::string> steps;
    auto tree = LoadingTaskV2::create(
        "tree", std::vector<ILoadingTaskV2Ptr>{LoadingTaskV2::create("first", [&steps] { steps.push_back("first"); }),
                                               LoadingTaskV2::createSkipFrame(),
                                               LoadingTaskV2::create("last", [&steps] { steps.push_back("last"); })});
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(LoadingTasksExtensions::toV1(tree), recorder.percents(), recorder.done());
    EXPECT_EQ(steps, std::vector<std::string>{"first"});

    EXPECT_TRUE(stepUntil([&recorder] { return recorder.completions == 1; }, 5));
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(recorder.reports, std::vector<std::int32_t>{100});
}

}  // namespace
}  // namespace bw
