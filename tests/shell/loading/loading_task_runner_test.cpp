#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/subjects/manual_subject_context.h"
#include "platform/async/scheduler.h"
#include "shell/loading/legacy/loading_task.h"
#include "shell/loading/legacy/v1_migration_loading_task.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/loading/loading_task_v2.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class LoadingTaskRunnerTest : public test::EngineFixture {
protected:
    ~LoadingTaskRunnerTest() override { context.unsubscribeAll(); }

    // Every value the runner publishes, from its initial one on.
    void record(LoadingTaskRunner& runner) {
        runner.onProgress().subscribe(
            &context, [this](const float& value) { progress.push_back(value); }, false);
        runner.onProgressPercents().subscribe(
            &context, [this](const std::int32_t& value) { percents.push_back(value); }, false);
    }

    static std::shared_ptr<LoadingTaskListV2> weighted(const std::string& id,
                                                       const std::vector<std::pair<ILoadingTaskV2Ptr, int>>& tasks) {
        auto list = std::make_shared<LoadingTaskListV2>(id);
        for (const auto& [task, weight] : tasks) list->addTask(task, weight);
        return list;
    }

    static ILoadingTaskV2Ptr counting(const std::string& id, std::vector<std::string>& ran) {
        return LoadingTaskV2::create(id, [&ran, id] { ran.push_back(id); });
    }

    static ILoadingTaskV2Ptr failing(const std::string& id) {
        return LoadingTaskV2::create(id, []() -> void { throw std::runtime_error("broken step"); });
    }

    // Ends once `frames` frames have passed.
    static ILoadingTaskV2Ptr waitingFrames(const std::string& id, int frames) {
        return LoadingTaskV2::create(id, [frames]() -> async::Task<> {
            for (int i = 0; i < frames; ++i) co_await async::nextFrame();
        });
    }

    static std::vector<std::string> traceIds(const LoadingTaskTrace& trace) {
        std::vector<std::string> ids;
        for (const auto& child : trace.childTasks) ids.push_back(child->taskId);
        return ids;
    }

    ManualSubjectContext context;
    std::vector<float> progress;
    std::vector<std::int32_t> percents;
};

TEST_F(LoadingTaskRunnerTest, TwoEqualTasksPublishNothingThenHalfThenAll) {
    LoadingTaskRunner runner(
        "Load", LoadingTaskV2::create("root", std::vector<ILoadingTaskV2Ptr>{LoadingTaskV2::create("a", [] {}),
                                                                             LoadingTaskV2::create("b", [] {})}));
    record(runner);
    async::Task<> run = runner.execute();

    EXPECT_TRUE(run.isCompleted());
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(percents, (std::vector<std::int32_t>{0, 50, 100}));
}

TEST_F(LoadingTaskRunnerTest, NestedWeightsMultiplyAndPercentsRoundHalfToEven) {
    auto inner = weighted("inner", {{LoadingTaskV2::create("b", [] {}), 1}, {LoadingTaskV2::create("c", [] {}), 1}});
    auto root = weighted("root", {{LoadingTaskV2::create("a", [] {}), 1}, {inner, 3}});
    LoadingTaskRunner runner("Load", root);
    record(runner);
    runner.execute().result();

    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.25f, 0.625f, 1.0f}));
    EXPECT_EQ(percents, (std::vector<std::int32_t>{0, 25, 62, 100}));
}

TEST_F(LoadingTaskRunnerTest, EachReportReplacesTheTasksPreviousContribution) {
    auto reporting = LoadingTaskV2::create("reporting", [](ILoadingTaskContext& context) {
        context.setProgress(0.5f);
        context.setProgress(0.25f);
    });
    auto root = weighted("root", {{reporting, 4}, {LoadingTaskV2::empty(), 6}});
    LoadingTaskRunner runner("Load", root);
    record(runner);
    runner.execute().result();

    ASSERT_EQ(progress.size(), 5u);
    EXPECT_FLOAT_EQ(progress[1], 0.2f);
    EXPECT_FLOAT_EQ(progress[2], 0.1f);
    EXPECT_FLOAT_EQ(progress[3], 0.4f);
    EXPECT_FLOAT_EQ(progress[4], 1.0f);
}

TEST_F(LoadingTaskRunnerTest, ReportsOutsideZeroToOneAreClamped) {
    struct Case {
        float report;
        float expected;
    };
    for (const Case& c : {Case{1.7f, 0.5f}, Case{-1.0f, 0.0f}}) {
        float seenInBody = -2.0f;
        const float report = c.report;
        std::shared_ptr<LoadingTaskRunner> runner;
        auto body = LoadingTaskV2::create("clamped", [&seenInBody, &runner, report](ILoadingTaskContext& context) {
            context.setProgress(report);
            seenInBody = runner->onProgress().value();
        });
        runner =
            std::make_shared<LoadingTaskRunner>("Load", weighted("root", {{body, 1}, {LoadingTaskV2::empty(), 1}}));
        runner->execute().result();
        EXPECT_FLOAT_EQ(seenInBody, c.expected) << c.report;
    }
}

TEST_F(LoadingTaskRunnerTest, ForkedRootEndsTheRunOnlyWhenTheForkEnds) {
    LoadingTaskRunner runner("Load", LoadingTaskV2::forkTask(waitingFrames("forked", 3)));
    async::Task<> run = runner.execute();
    step(2);
    EXPECT_FALSE(run.isCompleted());
    step();
    EXPECT_TRUE(run.isCompleted());
    EXPECT_EQ(runner.onProgress().value(), 1.0f);
}

TEST_F(LoadingTaskRunnerTest, WaitingForForkedTasksEndsWithinAFrameOfTheForksEnd) {
    std::vector<std::string> ran;
    auto root = LoadingTaskV2::create(
        "root", std::vector<ILoadingTaskV2Ptr>{LoadingTaskV2::forkTask(waitingFrames("forked", 2)),
                                               LoadingTaskV2::waitFor(LoadingTaskV2::forkedTasksFinished()),
                                               counting("after", ran)});
    LoadingTaskRunner runner("Load", root);
    async::Task<> run = runner.execute();
    step();
    EXPECT_TRUE(ran.empty());
    step();  // the fork ends
    EXPECT_TRUE(stepUntil([&ran] { return !ran.empty(); }, 1));
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
    EXPECT_TRUE(run.isCompleted());
}

TEST_F(LoadingTaskRunnerTest, WaitingForForkedTasksWithoutForksEndsAtOnce) {
    std::vector<std::string> ran;
    auto root = LoadingTaskV2::create(
        "root", std::vector<ILoadingTaskV2Ptr>{LoadingTaskV2::waitFor(LoadingTaskV2::forkedTasksFinished()),
                                               counting("after", ran)});
    LoadingTaskRunner runner("Load", root);
    EXPECT_TRUE(runner.execute().isCompleted());
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
}

TEST_F(LoadingTaskRunnerTest, RequirementMarkedByAForkReleasesItsWaiterWithinAFrame) {
    const LoadingRequirement resources("ResourcesLoading");
    std::vector<std::string> ran;
    auto forked = LoadingTaskV2::create(
        "forked", std::vector<ILoadingTaskV2Ptr>{waitingFrames("slow", 2), LoadingTaskV2::finish(resources)});
    auto root = LoadingTaskV2::create(
        "root", std::vector<ILoadingTaskV2Ptr>{LoadingTaskV2::forkTask(forked), LoadingTaskV2::waitFor(resources),
                                               counting("uses resources", ran)});
    LoadingTaskRunner runner("Load", root);
    async::Task<> run = runner.execute();
    step();
    EXPECT_TRUE(ran.empty());
    step();  // the fork marks the requirement
    EXPECT_TRUE(stepUntil([&ran] { return !ran.empty(); }, 1));
    EXPECT_EQ(ran, std::vector<std::string>{"uses resources"});
    EXPECT_TRUE(run.isCompleted());
}

TEST_F(LoadingTaskRunnerTest, RequirementsAreKeptPerRun) {
    const LoadingRequirement milestone("Milestone");
    LoadingTaskRunner first("First", LoadingTaskV2::finish(milestone));
    first.execute().result();

    LoadingTaskRunner second("Second", LoadingTaskV2::waitFor(milestone));
    async::Task<> run = second.execute();
    step(3);
    EXPECT_FALSE(run.isCompleted());
}

TEST_F(LoadingTaskRunnerTest, ParallelChildrenOverlapTheSequentialOnesAfterThem) {
    std::vector<std::string> ran;
    auto root = LoadingTaskV2::create(
        "root", std::vector<ILoadingTaskV2Ptr>{LoadingTaskV2::makeParallel(waitingFrames("parallel", 2)),
                                               counting("sequential", ran)});
    LoadingTaskRunner runner("Load", root);
    async::Task<> run = runner.execute();
    EXPECT_EQ(ran, std::vector<std::string>{"sequential"});
    EXPECT_FALSE(run.isCompleted());
    step(2);
    EXPECT_TRUE(run.isCompleted());
}

TEST_F(LoadingTaskRunnerTest, SecondExecuteFails) {
    LoadingTaskRunner runner("Load", LoadingTaskV2::empty());
    runner.execute().result();
    try {
        runner.execute().result();
        FAIL() << "The second run was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The task was already executed");
    }
}

TEST_F(LoadingTaskRunnerTest, FailingTaskIsLoggedAndKeepsItsTraceLineWithoutProgress) {
    auto root = weighted("root", {{LoadingTaskV2::create("ok", [] {}), 1}, {failing("broken"), 1}});
    LoadingTaskRunner runner("Load", root);
    async::Task<> run = runner.execute();

    EXPECT_NO_THROW(run.result());
    EXPECT_TRUE(logContains("[LoadingTaskRunner] broken failed", engine::LogLevel::Exception));
    EXPECT_TRUE(logContains("broken step"));
    const LoadingTaskTrace& broken = *runner.mainTrace().childTasks.at(0)->childTasks.at(1);
    EXPECT_EQ(broken.taskId, "broken");
    EXPECT_EQ(broken.percentsStart, 50);
    EXPECT_EQ(broken.percentsEnd, 50);
    EXPECT_FLOAT_EQ(runner.onProgress().value(), 0.5f);
}

// The log-in's shape: when signing in fails, neither its milestone nor the managers after it may go on.
TEST_F(LoadingTaskRunnerTest, FailingTaskSkipsTheStepsThatDependOnIt) {
    const LoadingRequirement backend("BackendLoading");
    std::vector<std::string> ran;
    auto connection =
        LoadingTaskV2::create("ServerConnectionTasks",
                              std::vector<ILoadingTaskV2Ptr>{counting("InitApi", ran), failing("PerformApiAuth"),
                                                             LoadingTaskV2::finish(backend), counting("Friends", ran)});
    auto login = LoadingTaskV2::create(
        "ApiAuth", std::vector<ILoadingTaskV2Ptr>{connection, counting("Managers", ran), counting("FirstScene", ran)});
    auto backendCheck = LoadingTaskV2::create("check", [&ran, backend](ILoadingTaskContext& context) {
        ran.push_back(context.isDone(backend) ? "backend done" : "backend not done");
    });
    auto root =
        LoadingTaskV2::create("root", std::vector<ILoadingTaskV2Ptr>{LoadingTaskV2::makeParallel(login), backendCheck});

    LoadingTaskRunner runner("Load", root);
    async::Task<> run = runner.execute();

    EXPECT_TRUE(run.isCompleted());
    EXPECT_EQ(ran, (std::vector<std::string>{"InitApi", "backend not done"}));
    const LoadingTaskTrace& loginTrace = *runner.mainTrace().childTasks.at(0)->childTasks.at(0);
    EXPECT_EQ(traceIds(loginTrace), std::vector<std::string>{"ServerConnectionTasks"});
    EXPECT_EQ(traceIds(*loginTrace.childTasks.at(0)), (std::vector<std::string>{"InitApi", "PerformApiAuth"}));
}

TEST_F(LoadingTaskRunnerTest, FailureLeavesBranchesStartedBeforeItRunning) {
    std::vector<std::string> ran;
    auto parallelThenFail = LoadingTaskV2::create(
        "list",
        std::vector<ILoadingTaskV2Ptr>{
            LoadingTaskV2::makeParallel(LoadingTaskV2::create(
                "parallel", std::vector<ILoadingTaskV2Ptr>{waitingFrames("wait", 1), counting("parallel", ran)})),
            LoadingTaskV2::forkTask(LoadingTaskV2::create(
                "forked", std::vector<ILoadingTaskV2Ptr>{waitingFrames("wait", 2), counting("forked", ran)})),
            failing("broken"), counting("skipped", ran)});
    LoadingTaskRunner runner("Load", parallelThenFail);
    async::Task<> run = runner.execute();
    stepUntilCompleted(run);

    EXPECT_EQ(ran, (std::vector<std::string>{"parallel", "forked"}));
}

TEST_F(LoadingTaskRunnerTest, FailingParallelChildFailsItsParentOnceJoined) {
    std::vector<std::string> ran;
    auto inner = LoadingTaskV2::create(
        "inner", std::vector<ILoadingTaskV2Ptr>{LoadingTaskV2::makeParallel(failing("parallel broken")),
                                                counting("sequential sibling", ran)});
    auto root = LoadingTaskV2::create("root", std::vector<ILoadingTaskV2Ptr>{inner, counting("after inner", ran)});
    LoadingTaskRunner runner("Load", root);
    runner.execute().result();

    EXPECT_EQ(ran, std::vector<std::string>{"sequential sibling"});
}

TEST_F(LoadingTaskRunnerTest, FailureInsideAForkStopsOnlyTheFork) {
    std::vector<std::string> ran;
    auto forked =
        LoadingTaskV2::create("forked", std::vector<ILoadingTaskV2Ptr>{failing("broken"), counting("in fork", ran)});
    auto root = LoadingTaskV2::create(
        "root", std::vector<ILoadingTaskV2Ptr>{LoadingTaskV2::forkTask(forked), counting("after fork", ran)});
    LoadingTaskRunner runner("Load", root);
    runner.execute().result();

    EXPECT_EQ(ran, std::vector<std::string>{"after fork"});
}

TEST_F(LoadingTaskRunnerTest, CancelSkipsTasksNotYetStarted) {
    std::vector<std::string> ran;
    auto root = LoadingTaskV2::create(
        "root",
        std::vector<ILoadingTaskV2Ptr>{counting("first", ran), waitingFrames("waiting", 1), counting("later", ran)});
    LoadingTaskRunner runner("Load", root);
    async::Task<> run = runner.execute();
    runner.cancel();
    step();

    EXPECT_TRUE(run.isCompleted());
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_EQ(traceIds(*runner.mainTrace().childTasks.at(0)), (std::vector<std::string>{"first", "waiting"}));
}

TEST_F(LoadingTaskRunnerTest, RunGoesOnAfterTheRunnerIsDropped) {
    std::vector<std::string> ran;
    async::Task<> run;
    {
        LoadingTaskRunner runner(
            "Load", LoadingTaskV2::create(
                        "root", std::vector<ILoadingTaskV2Ptr>{waitingFrames("waiting", 1), counting("later", ran)}));
        run = runner.execute();
    }
    step();
    EXPECT_TRUE(run.isCompleted());
    EXPECT_EQ(ran, std::vector<std::string>{"later"});
}

// A legacy task that starts and never calls back, keeping `alive` for as long as it lives.
class SilentLegacyTask final : public LoadingTask {
public:
    explicit SilentLegacyTask(std::shared_ptr<int> alive) : alive_(std::move(alive)) {}
    void prepare() override {}
    bool isAsync() override { return true; }
    void start(CallbackPercents, CallbackVoid) override {}
    void startSync() override {}

private:
    std::shared_ptr<int> alive_;
};

// Steps still waiting for a callback when the engine shuts down (a legacy task and a callback-based one, side by
// side) are canceled: the run unwinds, nothing of it stays allocated, and no step is reported as failed.
TEST_F(LoadingTaskRunnerTest, StepsWaitingForACallbackAtShutdownUnwindAndFreeTheirRun) {
    auto legacyAlive = std::make_shared<int>(0);
    auto callbackAlive = std::make_shared<int>(0);
    const std::weak_ptr<int> legacy = legacyAlive, callback = callbackAlive;
    {
        auto silent = std::make_shared<V1MigrationLoadingTask>(
            std::make_shared<SilentLegacyTask>(std::exchange(legacyAlive, nullptr)), "legacy");
        ILoadingTaskV2Ptr waiting =
            LoadingTaskV2::create("callback", [alive = std::exchange(callbackAlive, nullptr)](CallbackVoid) {});
        LoadingTaskRunner runner("Shutdown", LoadingTaskV2::makeParallel(silent, waiting));
        const async::Task<> execution = runner.execute();
        step(5);
        ASSERT_FALSE(execution.isCompleted());
    }
    ASSERT_FALSE(legacy.expired());
    TearDown();
    EXPECT_TRUE(legacy.expired()) << "the legacy step's run is still allocated";
    EXPECT_TRUE(callback.expired()) << "the callback step's run is still allocated";
    EXPECT_FALSE(logContains("failed", engine::LogLevel::Exception));
}

}  // namespace
}  // namespace bw
