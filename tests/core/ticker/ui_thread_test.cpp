#include "core/ticker/ui_thread.h"
#include "core/ticker/each_second.h"
#include "core/ticker/separate_thread.h"
#include "core/ticker/storage_fixture.h"
#include "platform/async/scheduler.h"
#include "platform/engine/game_object.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace bw {
namespace {

struct CallbackRun {
    int id;
    std::int64_t frame;
    bool onMainThread;
};

class UIThreadTest : public test::StorageFixture {
protected:
    UIThreadTest() {
        EachSecond::Instance();
        step(2);
    }

    CallbackVoid record(int id) {
        return [this, id] { runs.push_back(CallbackRun{id, frame(), UIThread::isUiThread()}); };
    }
    // Queues the callbacks from a thread of its own, in order, and waits for it.
    void queueFromWorker(int firstId, int count) {
        std::thread worker([&] {
            for (int id = firstId; id < firstId + count; ++id) UIThread::switchToUiThread(record(id));
        });
        worker.join();
    }
    std::vector<int> ids() const {
        std::vector<int> order;
        for (const CallbackRun& run : runs) order.push_back(run.id);
        return order;
    }

    std::vector<CallbackRun> runs;
};

TEST_F(UIThreadTest, FiveCallbacksFromAWorkerRunOnFiveConsecutiveFramesInOrder) {
    queueFromWorker(1, 5);
    stepUntil([this] { return runs.size() == 5; });
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5}));
    for (std::size_t index = 1; index < runs.size(); ++index) {
        EXPECT_EQ(runs[index].frame, runs[index - 1].frame + 1);
    }
    for (const CallbackRun& run : runs) EXPECT_TRUE(run.onMainThread);
}

TEST_F(UIThreadTest, ACallbackRunsOneFrameAfterTheFrameThatNoticesIt) {
    const std::int64_t queuedIn = frame();
    queueFromWorker(1, 1);
    step(2);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].frame, queuedIn + 2);
}

TEST_F(UIThreadTest, CallbacksQueuedWhileABatchDrainsRunAfterItInOrder) {
    queueFromWorker(1, 3);
    stepUntil([this] { return !runs.empty(); });
    queueFromWorker(4, 3);
    stepUntil([this] { return runs.size() == 6; });
    step(3);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (std::size_t index = 1; index < runs.size(); ++index) {
        EXPECT_EQ(runs[index].frame, runs[index - 1].frame + 1);
    }
}

TEST_F(UIThreadTest, AFailingCallbackIsLoggedAndDrainingGoesOn) {
    UIThread::switchToUiThread([] { throw std::runtime_error("queued failure"); });
    UIThread::switchToUiThread(record(2));
    stepUntil([this] { return runs.size() == 1; });
    EXPECT_TRUE(logContains("queued failure", engine::LogLevel::Exception));
}

TEST_F(UIThreadTest, WithoutItsExecutorTheQueueWaitsForTheNextTicker) {
    engine::destroy(&EachSecond::Instance().gameObject());
    step();
    UIThread::switchToUiThread(record(1));
    UIThread::processActionsInQueue();
    EXPECT_TRUE(logContains("[UIThread] Executor missing", engine::LogLevel::Exception));

    EachSecond::Instance();
    stepUntil([this] { return runs.size() == 1; });
}

TEST_F(UIThreadTest, OnlyTheMainThreadIsTheUiThread) {
    EXPECT_TRUE(UIThread::isUiThread());
    EXPECT_EQ(UIThread::uiThreadId(), std::this_thread::get_id());
    std::atomic<bool> onWorker{true};
    std::thread worker([&] { onWorker = UIThread::isUiThread(); });
    worker.join();
    EXPECT_FALSE(onWorker);
}

TEST_F(UIThreadTest, APoolThreadIsNotTheUiThread) {
    std::atomic<int> answer{-1};
    engine().scheduler().runOnThreadPool([&] { answer = UIThread::isUiThread() ? 1 : 0; });
    stepUntil([&] { return answer != -1; });
    EXPECT_EQ(answer, 0);
}

TEST_F(UIThreadTest, SeparateThreadRunsTheTaskOnThePoolAndCallsBackOnTheMainThread) {
    std::atomic<bool> taskOnMainThread{true};
    bool callbackOnMainThread = false;
    bool failed = true;
    auto* host = engine::GameObject::create("Host")->addComponent<test::RoutineHost>();
    host->startRoutine(
        SeparateThread::executeInSeparateThreadAndWait([&] { taskOnMainThread = UIThread::isUiThread(); },
                                                       [&](std::exception_ptr failure) {
                                                           callbackOnMainThread = UIThread::isUiThread();
                                                           failed = failure != nullptr;
                                                       }));
    stepUntil([&] { return callbackOnMainThread; });
    EXPECT_FALSE(taskOnMainThread);
    EXPECT_FALSE(failed);
}

TEST_F(UIThreadTest, TheRoutineWaitsUntilTheCallbackHasRun) {
    bool called = false;
    bool routineDone = false;
    auto* host = engine::GameObject::create("Host")->addComponent<test::RoutineHost>();
    host->startRoutine([](bool& calledBack, bool& done) -> engine::Routine {
        co_await SeparateThread::executeInSeparateThreadAndWait(
            [] {}, [&calledBack](std::exception_ptr) { calledBack = true; });
        EXPECT_TRUE(calledBack);
        done = true;
    }(called, routineDone));
    stepUntil([&] { return routineDone; });
}

TEST_F(UIThreadTest, ATaskFailureReachesTheCallback) {
    std::string message;
    SeparateThread::executeInSeparateThread([] { throw std::runtime_error("pool failure"); },
                                            [&](std::exception_ptr failure) {
                                                try {
                                                    std::rethrow_exception(failure);
                                                } catch (const std::runtime_error& error) {
                                                    message = error.what();
                                                }
                                            });
    stepUntil([&] { return !message.empty(); });
    EXPECT_EQ(message, "pool failure");
}

TEST_F(UIThreadTest, WithoutACallbackATaskFailureIsLogged) {
    auto* host = engine::GameObject::create("Host")->addComponent<test::RoutineHost>();
    host->startRoutine(SeparateThread::executeInSeparateThreadAndWait([] { throw std::runtime_error("logged"); }));
    stepUntil([this] { return logContains("logged", engine::LogLevel::Exception); });
}

}  // namespace
}  // namespace bw
