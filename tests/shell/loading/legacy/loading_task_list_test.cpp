#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "shell/loading/legacy/legacy_task_recorder.h"
#include "shell/loading/legacy/loading_task_executor.h"
#include "shell/loading/legacy/loading_task_list.h"
#include "shell/loading/legacy/loading_task_simple.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

using test::LegacyTaskRecorder;

class LoadingTaskListTest : public test::EngineFixture {
protected:
    static std::vector<LoadingTaskPtr> syncTasks(int count, std::vector<int>* ran = nullptr) {
        std::vector<LoadingTaskPtr> tasks;
        for (int i = 0; i < count; ++i) {
            tasks.push_back(LoadingTaskSimple::createSync([ran, i] {
                if (ran) ran->push_back(i);
            }));
        }
        return tasks;
    }
};

TEST_F(LoadingTaskListTest, EmptyListFinishesSynchronouslyWithoutReports) {
    LoadingTaskPtr task = LoadingTaskList::createFromList({});
    EXPECT_FALSE(task->isAsync());
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(task, recorder.percents(), recorder.done());
    EXPECT_TRUE(recorder.reports.empty());
    EXPECT_EQ(recorder.completions, 1);
}

TEST_F(LoadingTaskListTest, SharesFollowRoundedEqualParts) {
    struct Case {
        int count;
        std::vector<std::int32_t> reports;
    };
    const std::vector<Case> cases = {
        {3, {33, 66, 99, 100}},
        {6, {17, 34, 51, 68, 85, 102, 100}},
        {8, {12, 24, 36, 48, 60, 72, 84, 96, 100}},
    };
    for (const Case& c : cases) {
        std::vector<int> ran;
        LegacyTaskRecorder recorder;
        LoadingTaskExecutor::execute(LoadingTaskList::createFromList(syncTasks(c.count, &ran)), recorder.percents(),
                                     recorder.done());
        EXPECT_EQ(recorder.reports, c.reports) << c.count << " tasks";
        EXPECT_EQ(recorder.completions, 1);
        EXPECT_EQ(ran.size(), static_cast<std::size_t>(c.count));
    }
}

TEST_F(LoadingTaskListTest, ChildThatSpendsTheBudgetMovesTheNextOneToTheNextFrame) {
    std::vector<int> ran;
    std::vector<LoadingTaskPtr> tasks = {
        LoadingTaskSimple::createSync([this, &ran] {
            ran.push_back(0);
            clock().advanceSeconds(0.045);
        }),
        LoadingTaskSimple::createSync([&ran] { ran.push_back(1); }),
        LoadingTaskSimple::createSync([&ran] { ran.push_back(2); }),
    };
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(LoadingTaskList::createFromList(tasks), recorder.percents(), recorder.done());
    EXPECT_EQ(ran, std::vector<int>{0});
    EXPECT_EQ(recorder.completions, 0);

    step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(recorder.reports, (std::vector<std::int32_t>{33, 66, 99, 100}));
    EXPECT_EQ(recorder.completions, 1);
}

TEST_F(LoadingTaskListTest, RepeatedChildReportsAreForwardedOnce) {
    auto child = std::make_shared<LoadingTaskSimple>(
        [](CallbackPercents percents, CallbackVoid done) {
            percents(50);
            percents(50);
            percents(60);
            done();
        },
        nullptr);
    auto list = std::make_shared<LoadingTaskList>(false);
    list->addTask(child, 50);
    list->addTask(LoadingTaskSimple::createEmpty(), 50);
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(list, recorder.percents(), recorder.done());

    // 50 and 60 of the child's half, then the guarded 100 of the child, its share, the empty task and the end.
    EXPECT_EQ(recorder.reports, (std::vector<std::int32_t>{25, 30, 50, 50, 100, 100}));
}

TEST_F(LoadingTaskListTest, ListNeedsBothCallbacksAndRefusesSynchronousStart) {
    auto list = std::make_shared<LoadingTaskList>(true);
    EXPECT_THROW(list->start(nullptr, [] {}), std::invalid_argument);
    try {
        list->startSync();
        FAIL() << "startSync was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Can't start async task");
    }
}

TEST_F(LoadingTaskListTest, PrepareReachesEveryChildInOrder) {
    std::vector<int> prepared;
    auto list = std::make_shared<LoadingTaskList>(false);
    for (int i = 0; i < 3; ++i) {
        list->addTask(std::make_shared<LoadingTaskSimple>(nullptr, [&prepared, i] { prepared.push_back(i); }), 33);
    }
    list->prepare();
    EXPECT_EQ(prepared, (std::vector<int>{0, 1, 2}));
}

TEST_F(LoadingTaskListTest, ModifiedPercentMapsOntoARange) {
    LegacyTaskRecorder recorder;
    CallbackPercents mapped = LoadingTaskList::createModifiedPercent(recorder.percents(), 20, 45);
    for (std::int32_t p : {0, 2, 6, 50, 100}) mapped(p);
    // m = 0.25: 0.5 rounds to 0 and 1.5 to 2 (halves to even).
    EXPECT_EQ(recorder.reports, (std::vector<std::int32_t>{20, 20, 22, 32, 45}));
}

TEST_F(LoadingTaskListTest, SyncMethodsRunInOrder) {
    std::vector<int> ran;
    LoadingTaskPtr task =
        LoadingTaskList::createFromSyncMethods({[&ran] { ran.push_back(1); }, [&ran] { ran.push_back(2); }}, "tag");
    LegacyTaskRecorder recorder;
    LoadingTaskExecutor::execute(task, recorder.percents(), recorder.done());
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(recorder.reports, (std::vector<std::int32_t>{50, 100, 100}));
    EXPECT_FALSE(LoadingTaskList::createFromSyncMethods({}, "tag")->isAsync());
}

}  // namespace
}  // namespace bw
