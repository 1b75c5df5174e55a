#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/subjects/behavior_subject.h"
#include "platform/async/task.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/loading/loading_task_trace.h"

namespace bw {

// Runs one loading task tree once: walks the children by their modes, offers the frame's loading budget a
// pause before every task, publishes the weighted progress, keeps the requirements done in this run, waits for
// forked work at the end and records a timing trace.
//
// A task that fails is logged, its share is not counted, and the steps that depend on it are skipped: its own
// children and every later step of the branch that awaits it (its later siblings, and those of each ancestor up
// to the root of the run or of its fork). Parallel and forked branches already started go on to their end, and
// so does the run: execute completes once the rest has ended.
//
// The runner may be dropped while the run goes on; the run keeps what it needs.
class LoadingTaskRunner {
public:
    // The shortest frame-budget pause, in milliseconds, that the trace records.
    static constexpr std::int64_t REPORT_PAUSE = 100;

    // The main trace is named `loadingName` + "-" + the device's local date and time ("MM/dd/yyyy HH:mm:ss").
    LoadingTaskRunner(std::string loadingName, ILoadingTaskV2Ptr mainTask);

    // Ends when the tree and the forks started by then have ended. A second call fails with
    // "The task was already executed".
    async::Task<> execute();
    // Tasks that have not started yet are skipped and leave no trace.
    void cancel();

    // Overall progress, 0..1, and the same in whole percent.
    BehaviorSubject<float>& onProgress();
    BehaviorSubject<std::int32_t>& onProgressPercents();
    const LoadingTaskTrace& mainTrace() const;

    // The state of the run, shared by the runner and the run's own coroutines.
    struct Run;

private:
    std::shared_ptr<Run> run_;
};

}  // namespace bw
