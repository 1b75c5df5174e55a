#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/scheduler.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading/recording_context.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using test::RecordingContext;

class LoadingTaskNodesTest : public test::EngineFixture {};

std::vector<float> childWeights(const ILoadingTaskV2& task) {
    std::vector<float> weights;
    const std::vector<ChildLoadingTaskV2> children = task.getChildTasks().value();
    for (const ChildLoadingTaskV2& child : children) weights.push_back(child.taskPercents);
    return weights;
}

TEST_F(LoadingTaskNodesTest, EmptyEndsAtOnceWithItsFullShare) {
    ILoadingTaskV2Ptr task = LoadingTaskV2::empty();
    RecordingContext context;
    async::Task<> run = task->execute(context);

    EXPECT_TRUE(run.isCompleted());
    EXPECT_EQ(context.reports, std::vector<float>{1.0f});
    EXPECT_EQ(task->taskId(), "empty");
    EXPECT_FALSE(task->getChildTasks().has_value());
}

TEST_F(LoadingTaskNodesTest, ListTurnsWeightsIntoSharesWhenItRuns) {
    auto list = std::make_shared<LoadingTaskListV2>("list");
    list->addTask(LoadingTaskV2::empty(), 10);
    list->addTask(LoadingTaskV2::empty(), 89);
    list->addTask(LoadingTaskV2::empty(), 1);
    EXPECT_EQ(childWeights(*list), (std::vector<float>{10.0f, 89.0f, 1.0f}));

    RecordingContext context;
    EXPECT_TRUE(list->execute(context).isCompleted());

    const std::vector<float> shares = childWeights(*list);
    ASSERT_EQ(shares.size(), 3u);
    EXPECT_FLOAT_EQ(shares[0], 0.10f);
    EXPECT_FLOAT_EQ(shares[1], 0.89f);
    EXPECT_FLOAT_EQ(shares[2], 0.01f);
    EXPECT_TRUE(context.reports.empty());
}

TEST_F(LoadingTaskNodesTest, EmptyListsHaveNoChildren) {
    RecordingContext context;
    for (const ILoadingTaskV2Ptr& list : {LoadingTaskV2::create("none", std::vector<ILoadingTaskV2Ptr>{}),
                                          LoadingTaskV2::waitFor(std::vector<LoadingRequirement>{})}) {
        EXPECT_TRUE(list->execute(context).isCompleted());
        EXPECT_FALSE(list->getChildTasks().has_value());
    }
    EXPECT_EQ(LoadingTaskV2::waitFor(std::vector<LoadingRequirement>{})->taskId(), "[WaitForAll]");
    EXPECT_TRUE(context.reports.empty());
}

TEST_F(LoadingTaskNodesTest, CallbackBodyEndsAtItsFirstCall) {
    int calls = 0;
    ILoadingTaskV2Ptr task = LoadingTaskV2::create("callback", [&calls](CallbackVoid done) {
        ++calls;
        done();
        done();
    });
    RecordingContext context;
    async::Task<> run = task->execute(context);

    EXPECT_TRUE(run.isCompleted());
    EXPECT_NO_THROW(run.result());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(context.reports, std::vector<float>{1.0f});
}

TEST_F(LoadingTaskNodesTest, CallbackBodyCalledLaterEndsTheTaskThen) {
    CallbackVoid keptCallback;
    ILoadingTaskV2Ptr task =
        LoadingTaskV2::create("later", [&keptCallback](CallbackVoid done) { keptCallback = std::move(done); });
    RecordingContext context;
    async::Task<> run = task->execute(context);
    step(3);
    EXPECT_FALSE(run.isCompleted());

    keptCallback();
    EXPECT_TRUE(run.isCompleted());
    EXPECT_EQ(context.reports, std::vector<float>{1.0f});
}

TEST_F(LoadingTaskNodesTest, BodiesOfEveryShapeReportTheirShareWhenTheyEnd) {
    int calls = 0;
    const std::vector<ILoadingTaskV2Ptr> tasks = {
        LoadingTaskV2::create("sync", [&calls] { ++calls; }),
        LoadingTaskV2::create("syncContext",
                              [&calls](ILoadingTaskContext& context) {
                                  ++calls;
                                  context.setProgress(0.5f);
                              }),
        LoadingTaskV2::create("async",
                              [&calls]() -> async::Task<> {
                                  ++calls;
                                  co_await async::nextFrame();
                              }),
        LoadingTaskV2::create("routine",
                              [&calls]() -> engine::Routine {
                                  ++calls;
                                  co_await engine::WaitFrame{};
                              }),
        LoadingTaskV2::createFromCallback("fromCallback", [&calls] { ++calls; }),
    };
    for (const ILoadingTaskV2Ptr& task : tasks) {
        RecordingContext context;
        async::Task<> run = task->execute(context);
        stepUntilCompleted(run);
        ASSERT_FALSE(context.reports.empty()) << task->taskId();
        EXPECT_EQ(context.reports.back(), 1.0f) << task->taskId();
    }
    EXPECT_EQ(calls, 5);
}

TEST_F(LoadingTaskNodesTest, FailingBodyFailsTheExecutionWithoutReportingProgress) {
    ILoadingTaskV2Ptr task = LoadingTaskV2::create("failing", [] { throw std::runtime_error("broken"); });
    RecordingContext context;
    EXPECT_THROW(task->execute(context).result(), std::runtime_error);
    EXPECT_TRUE(context.reports.empty());
}

TEST_F(LoadingTaskNodesTest, DelayedTaskTakesTheBuiltTasksIdOnlyAfterItRan) {
    auto built = LoadingTaskV2::create("built", std::vector<ILoadingTaskV2Ptr>{LoadingTaskV2::empty()});
    ILoadingTaskV2Ptr delayed = LoadingTaskV2::createDelayed([built] { return built; });
    EXPECT_EQ(delayed->taskId(), "[DelayedTask]");
    EXPECT_FALSE(delayed->getChildTasks().has_value());

    RecordingContext context;
    EXPECT_TRUE(delayed->execute(context).isCompleted());
    EXPECT_EQ(delayed->taskId(), "built");
    EXPECT_EQ(delayed->getChildTasks()->size(), 1u);
}

TEST_F(LoadingTaskNodesTest, DelayedTaskWhoseFactoryFailsKeepsItsIdAndHasNoChildren) {
    ILoadingTaskV2Ptr delayed =
        LoadingTaskV2::createDelayed([]() -> ILoadingTaskV2Ptr { throw std::runtime_error("no task"); });
    RecordingContext context;
    EXPECT_THROW(delayed->execute(context).result(), std::runtime_error);
    EXPECT_EQ(delayed->taskId(), "[DelayedTask]");
    EXPECT_FALSE(delayed->getChildTasks().has_value());
}

TEST_F(LoadingTaskNodesTest, ModeWrappersNameAndNestTheirTask) {
    ILoadingTaskV2Ptr inner = LoadingTaskV2::create("inner", [] {});

    ILoadingTaskV2Ptr parallel = LoadingTaskV2::makeParallel(inner);
    EXPECT_EQ(parallel->mode(), LoadingTaskExecutionMode::Parallel);
    EXPECT_EQ(parallel->taskId(), "inner");

    ILoadingTaskV2Ptr fork = LoadingTaskV2::forkTask(inner);
    EXPECT_EQ(fork->mode(), LoadingTaskExecutionMode::Sequential);
    EXPECT_EQ(fork->taskId(), "*** Fork/inner");
    const std::vector<ChildLoadingTaskV2> children = fork->getChildTasks().value();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].childTask->mode(), LoadingTaskExecutionMode::Fork);
    EXPECT_EQ(children[0].taskPercents, 1.0f);

    ILoadingTaskV2Ptr both = LoadingTaskV2::makeParallel(inner, LoadingTaskV2::empty());
    EXPECT_EQ(both->taskId(), "[InParallel]");
    const std::vector<ChildLoadingTaskV2> pair = both->getChildTasks().value();
    ASSERT_EQ(pair.size(), 2u);
    for (const ChildLoadingTaskV2& child : pair) {
        EXPECT_EQ(child.childTask->mode(), LoadingTaskExecutionMode::Parallel);
    }
}

TEST_F(LoadingTaskNodesTest, RequirementTasksAreNamedAfterTheirRequirement) {
    const LoadingRequirement requirement("Translations");
    EXPECT_EQ(LoadingTaskV2::waitFor(requirement)->taskId(), "+++ [WaitFor.Translations]");
    EXPECT_EQ(LoadingTaskV2::finish(requirement)->taskId(), "[Finish.Translations]");
    EXPECT_EQ(LoadingTaskV2::finish(std::vector<LoadingRequirement>{requirement})->taskId(), "[FinisAll]");
    EXPECT_EQ(LoadingTaskV2::forkedTasksFinished().name(), "LoadingTasks.forkedTasks");
}

TEST_F(LoadingTaskNodesTest, RequirementsWithTheSameNameAreDifferentMilestones) {
    const LoadingRequirement first("Same");
    const LoadingRequirement second("Same");
    RecordingContext context;
    LoadingTaskV2::finish(first)->execute(context).result();

    EXPECT_TRUE(context.isDone(first));
    EXPECT_FALSE(context.isDone(second));
    EXPECT_TRUE(context.isDone(LoadingRequirement(first)));
}

TEST_F(LoadingTaskNodesTest, WaitForChecksAtOnceAndThenOncePerFrame) {
    const LoadingRequirement requirement("Milestone");
    RecordingContext context;
    ILoadingTaskV2Ptr waitTask = LoadingTaskV2::waitFor(requirement);
    async::Task<> wait = waitTask->execute(context);
    step(2);
    EXPECT_FALSE(wait.isCompleted());

    context.markAsDone(requirement);
    EXPECT_FALSE(wait.isCompleted());
    step();
    EXPECT_TRUE(wait.isCompleted());

    EXPECT_TRUE(LoadingTaskV2::waitFor(requirement)->execute(context).isCompleted());
}

TEST_F(LoadingTaskNodesTest, SkipFrameEndsInTheNextFrame) {
    RecordingContext context;
    ILoadingTaskV2Ptr skipTask = LoadingTaskV2::createSkipFrame();
    async::Task<> skip = skipTask->execute(context);
    EXPECT_FALSE(skip.isCompleted());
    step();
    EXPECT_TRUE(skip.isCompleted());
}

}  // namespace
}  // namespace bw
