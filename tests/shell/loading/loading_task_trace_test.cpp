/*
 * Runs small loading trees against a fake clock and compares the trace the runner records with
 * exact text. Tasks either advance the clock themselves or wait whole frames, so every time and
 * frame number follows from the tree. The runner's execute() works synchronously up to its first
 * suspension, and stepUntilCompleted drives the rest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/scheduler.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/loading/loading_task_v2.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class LoadingTaskTraceTest : public test::EngineFixture {
protected:
    // A synchronous step that keeps the frame busy for `ms` of steady-clock time.
    ILoadingTaskV2Ptr working(const std::string& id, double ms) {
        return LoadingTaskV2::create(id, [this, ms] { clock().advanceSeconds(ms / 1000.0); });
    }

    static ILoadingTaskV2Ptr waitingFrames(const std::string& id, int frames) {
        // The loop reads `frames` from the lambda object after each resume, so the task has to
        // keep the lambda alive until the coroutine ends.
        return LoadingTaskV2::create(id, [frames]() -> async::Task<> {
            for (int i = 0; i < frames; ++i) co_await async::nextFrame();
        });
    }
};

TEST_F(LoadingTaskTraceTest, TimingTraceOfARunWithAFork) {
    auto root = std::make_shared<LoadingTaskListV2>("Root");
    // Weights 1, 2 and 1 of 4 give A 0-25%, B 25-75% and the fork 75-100%. C is traced beside
    // Root, which therefore ends at 75%. Durations subtract times already cut to whole
    // milliseconds: C runs from 26.67 to 60 ms and shows 60 - 26 = 34.
    root->addTask(working("A", 10), 1);
    root->addTask(waitingFrames("B", 1), 2);
    root->addTask(LoadingTaskV2::forkTask(waitingFrames("C", 2)), 1);
    LoadingTaskRunner runner("Test", root);

    async::Task<> run = runner.execute();
    stepUntilCompleted(run);

    // Frames last 16.667 ms; A's work takes 10 ms of frame 0.
    EXPECT_EQ(runner.mainTrace().toStringTrace(),
              " (0ms-60ms/F0-F3) Test-01/01/2024 00:00:00 [F3/60ms/0%-100%]\n"
              "  |- (0ms-26ms/F0-F1) Root [F1/26ms/0%-75%]\n"
              "  |-  |- (0ms-10ms/F0-F0) A [F0/10ms/0%-25%]\n"
              "  |-  |- (10ms-26ms/F0-F1) B [F1/16ms/25%-75%]\n"
              "  |-  |- (26ms-26ms/F1-F1) *** Fork/C [F0/0ms/75%-75%]\n"
              "  |- (26ms-60ms/F1-F3) C [F2/34ms/75%-100%]\n");
}

TEST_F(LoadingTaskTraceTest, TraceNameUsesTheDevicesLocalTime) {
    // 13:05:09 UTC with an offset of -300 minutes is 08:05:09 on the same day.
    clock().setUtcMs(test::FakeDeviceClock::kStartUtcMs + ((13 * 60 + 5) * 60 + 9) * 1000);
    clock().setZoneOffsetMinutes(-5 * 60);
    LoadingTaskRunner runner("Open", LoadingTaskV2::empty());
    EXPECT_EQ(runner.mainTrace().taskId, "Open-01/01/2024 08:05:09");
}

TEST_F(LoadingTaskTraceTest, OnlyFrameBudgetPausesLongerThan100MsAreTraced) {
    struct Case {
        double extraFrameMs;  // besides the 16.667 ms of the frame itself
        bool traced;
    };
    // 103.5 + 16.667 makes a pause of 120 ms, which gets an entry; 83.5 + 16.667 makes 100.167 ms,
    // which still gets none.
    for (const Case& c : {Case{103.5, true}, Case{83.5, false}}) {
        auto root =
            LoadingTaskV2::create("Root", std::vector<ILoadingTaskV2Ptr>{working("Busy", 50), working("Next", 0)});
        LoadingTaskRunner runner("Test", root);
        async::Task<> run = runner.execute();
        // Busy has already run inside execute(), so the clock stands at 50 ms and the time added
        // below falls wholly into the pause.
        ASSERT_FALSE(run.isCompleted()) << "the spent budget should pause before Next";
        clock().advanceSeconds(c.extraFrameMs / 1000.0);
        stepUntilCompleted(run);

        const LoadingTaskTrace& rootTrace = *runner.mainTrace().childTasks.at(0);
        std::vector<std::string> ids;
        for (const auto& child : rootTrace.childTasks) ids.push_back(child->taskId);
        if (c.traced) {
            EXPECT_EQ(ids, (std::vector<std::string>{"Busy", "LoadingTimer.makeAPause", "Next"}));
            EXPECT_EQ(rootTrace.childTasks[1]->toStringTrace(),
                      " (50ms-170ms/F0-F1) LoadingTimer.makeAPause [F1/120ms/50%-50%]\n");
        } else {
            EXPECT_EQ(ids, (std::vector<std::string>{"Busy", "Next"}));
        }
    }
}

}  // namespace
}  // namespace bw
