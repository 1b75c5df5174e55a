/*
 * Walks a task tree with one recursive coroutine that pauses for the frame budget, executes a task
 * and then handles its children by mode. A shared state object joins the coroutines: contexts
 * write progress and finished requirements into it, and forks are collected there for the final
 * wait. Failures travel upwards as a false result instead of an exception, which lets each level
 * stop its sequential steps yet still await the parallel branches it has started.
 */
#include "shell/loading/loading_task_runner.h"

#include <chrono>
#include <exception>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/utils/rounding.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/scheduler.h"
#include "platform/async/when_all.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "shell/loading/legacy/loading_timer.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

namespace {

std::int64_t steadyNowMs() {
    return engine::Engine::current().deviceClock().steadyMs();
}

std::int32_t currentFrame() {
    return static_cast<std::int32_t>(engine::Engine::current().time().frameCount());
}

// "MM/dd/yyyy HH:mm:ss" of the device's local time.
std::string localDateTimeText() {
    using namespace std::chrono;
    // The local clock value is put into a sys_time only to split it into date and time fields; no
    // time zone conversion follows.
    const sys_time<milliseconds> local{milliseconds(engine::Engine::current().deviceClock().localNowMs())};
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{local - day};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

// True only if shutdown was requested and the failure is a cancellation. Another exception during
// shutdown still counts as a failure to log.
bool isStoppedByShutdown(const std::exception_ptr& failure) {
    const async::Scheduler* scheduler = async::Scheduler::current();
    if (scheduler == nullptr || !scheduler->shutdownToken().isCancellationRequested()) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const async::OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

// Held by shared_ptr in the runner and in the run's coroutines, so references to its subjects and
// traces stay valid for as long as one of them holds it.
struct LoadingTaskRunner::Run {
    ILoadingTaskV2Ptr mainTask;
    BehaviorSubject<float> onProgress{0.0f};
    BehaviorSubject<std::int32_t> onProgressPercents{0};
    bool isExecuted = false;
    bool canceled = false;
    std::vector<async::Task<>> forkedTasks;
    std::int64_t stopwatchStartMs = 0;
    LoadingTaskTrace mainTrace;
    std::set<crypto::Guid> completedRequirements;
    std::int32_t forkedTasksRunning = 0;

    Run(std::string traceId, ILoadingTaskV2Ptr task) : mainTask(std::move(task)), mainTrace(std::move(traceId), 0) {
        // Starts as done, so that waiting for the forks in a run that has none ends at once.
        completedRequirements.insert(LoadingTaskV2::forkedTasksFinished().id());
    }

    std::int64_t elapsedMs() const { return steadyNowMs() - stopwatchStartMs; }
    std::int32_t currentPercents() const { return onProgressPercents.value(); }

    // Swaps one task's earlier contribution for its new one. At 0.5 overall, a task going from 0.1
    // to 0.25 brings the total to 0.65, published as 65 percent.
    void report(float oldValue, float newValue) {
        const float value = onProgress.value() - oldValue + newValue;
        onProgress.setValue(value);
        onProgressPercents.setValue(static_cast<std::int32_t>(roundHalfToEven(value * 100.0f)));
    }
};

namespace {

using Run = LoadingTaskRunner::Run;

class LoadingTaskContext final : public ILoadingTaskContext {
public:
    LoadingTaskContext(Run& run, float multiplier) : run_(run), multiplier_(multiplier) {}

    // Scales the task's own progress by its share of the run and remembers the result, so that
    // repeated reports replace each other instead of adding up. With a share of 0.25, a report of
    // 0.4 contributes 0.1, and a later 1.0 raises that to 0.25.
    void setProgress(float percents) override {
        const float clamped = percents < 0.0f ? 0.0f : percents > 1.0f ? 1.0f : percents;
        const float newValue = clamped * multiplier_;
        run_.report(previousValue_, newValue);
        previousValue_ = newValue;
    }
    void markAsDone(const LoadingRequirement& requirement) override {
        run_.completedRequirements.insert(requirement.id());
    }
    bool isDone(const LoadingRequirement& requirement) const override {
        return run_.completedRequirements.contains(requirement.id());
    }

private:
    Run& run_;
    float multiplier_;
    float previousValue_ = 0.0f;
};

void appendPauseTrace(Run& run, LoadingTaskTrace& trace, std::int64_t pauseStartMs, std::int32_t pauseStartFrame) {
    auto pause = std::make_unique<LoadingTaskTrace>("LoadingTimer.makeAPause", run.currentPercents());
    // The node is built after the pause has ended, so the start frame set by its constructor is
    // replaced with the one saved before the pause.
    pause->started = pauseStartMs;
    pause->frameStart = pauseStartFrame;
    pause->finish(run.elapsedMs(), run.currentPercents());
    trace.Append(std::move(pause));
}

async::Task<> runForkedTask(std::shared_ptr<Run> run, async::Task<bool> forked);

// Runs the task and its subtree under `parentTrace`; answers false when the task or a step its end waited for
// failed.
async::Task<bool> executeTask(std::shared_ptr<Run> run, float percentsFraction, LoadingTaskTrace* parentTrace,
                              ILoadingTaskV2Ptr task) {
    // Answers true because a skipped task is not a failure: its parent goes on to the next
    // sibling, which is skipped here in turn.
    if (run->canceled) co_return true;

    const std::int64_t pauseStartMs = run->elapsedMs();
    const std::int32_t pauseStartFrame = currentFrame();
    co_await LoadingTimer::makeAPause();
    if (run->elapsedMs() - pauseStartMs > LoadingTaskRunner::REPORT_PAUSE) {
        appendPauseTrace(*run, *parentTrace, pauseStartMs, pauseStartFrame);
    }

    // The reference survives later appends to the parent, as the nodes are held by unique_ptr and
    // do not move when the vector grows.
    LoadingTaskTrace& trace =
        parentTrace->Append(std::make_unique<LoadingTaskTrace>(task->taskId(), run->currentPercents()));
    trace.started = run->elapsedMs();

    LoadingTaskContext context(*run, percentsFraction);
    bool succeeded = true;
    try {
        co_await task->execute(context);
    } catch (...) {
        succeeded = false;
        // The engine's shutdown cancels what only a running game would finish; that is no failure of the step.
        if (!isStoppedByShutdown(std::current_exception())) {
            const std::string failure = async::describeException(std::current_exception());
            engine::Log::exception(
                fmt::format("[LoadingTaskRunner] {} failed; the steps after it in its branch are skipped: {}",
                            task->taskId(), failure));
        }
    }
    // Read again because a task's id may change while it executes.
    trace.taskId = task->taskId();

    std::vector<async::Task<bool>> parallel;
    if (succeeded) {
        // Must come after execute, which may still settle the children or their weights; a task
        // list computes its fractions there.
        const std::vector<ChildLoadingTaskV2> children =
            task->getChildTasks().value_or(std::vector<ChildLoadingTaskV2>());
        for (const ChildLoadingTaskV2& child : children) {
            // Shares multiply down the tree: a child of 0.2 under a task of 0.5 covers 0.1 of the
            // whole run.
            const float share = percentsFraction * child.taskPercents;
            const LoadingTaskExecutionMode mode = child.childTask->mode();
            if (mode == LoadingTaskExecutionMode::Fork) {
                // Traced under the main trace, since the parent does not wait for the fork and its
                // own node may finish first.
                async::Task<bool> forked = executeTask(run, share, &run->mainTrace, child.childTask);
                run->forkedTasks.push_back(runForkedTask(run, std::move(forked)));
            } else if (mode == LoadingTaskExecutionMode::Parallel) {
                parallel.push_back(executeTask(run, share, &trace, child.childTask));
            } else if (!co_await executeTask(run, share, &trace, child.childTask)) {
                // Leaves the loop only; parallel siblings started before this step are still
                // awaited below.
                succeeded = false;
                break;
            }
        }
    }
    // Awaits each branch even after a failure, so the node's finish time covers them all and the
    // parent does not move on while they run.
    for (const async::Task<bool>& branch : parallel) {
        if (!co_await branch) succeeded = false;
    }

    trace.finish(run->elapsedMs(), run->currentPercents());
    co_return succeeded;
}

// Counts the fork in for as long as it runs. The shared requirement is withdrawn when a fork
// enters and restored when the count returns to zero: with two forks, the first to end lowers the
// count to 1 and leaves it undone.
async::Task<> runForkedTask(std::shared_ptr<Run> run, async::Task<bool> forked) {
    const crypto::Guid& finishedId = LoadingTaskV2::forkedTasksFinished().id();
    run->completedRequirements.erase(finishedId);
    ++run->forkedTasksRunning;
    std::exception_ptr failure;
    try {
        co_await forked;
    } catch (...) {
        // Kept and rethrown only after the count is lowered; otherwise a throwing fork would leave
        // the requirement undone for the rest of the run.
        failure = std::current_exception();
    }
    if (--run->forkedTasksRunning == 0) run->completedRequirements.insert(finishedId);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

LoadingTaskRunner::LoadingTaskRunner(std::string loadingName, ILoadingTaskV2Ptr mainTask)
    : run_(std::make_shared<Run>(loadingName + "-" + localDateTimeText(), std::move(mainTask))) {}

async::Task<> LoadingTaskRunner::execute() {
    // The local copy keeps the state alive in the coroutine if the runner is destroyed during the
    // run.
    std::shared_ptr<Run> run = run_;
    if (run->isExecuted) throw std::logic_error("The task was already executed");
    run->stopwatchStartMs = steadyNowMs();
    run->mainTrace.started = run->elapsedMs();
    run->isExecuted = true;

    co_await executeTask(run, 1.0f, &run->mainTrace, run->mainTask);
    // Waits on a copy, because a fork that is still running can push further forks into the run's
    // vector meanwhile.
    std::vector<async::Task<>> forks = run->forkedTasks;
    co_await async::whenAll(std::move(forks));
    run->mainTrace.finish(run->elapsedMs(), run->currentPercents());
}

void LoadingTaskRunner::cancel() {
    run_->canceled = true;
}

BehaviorSubject<float>& LoadingTaskRunner::onProgress() {
    return run_->onProgress;
}

BehaviorSubject<std::int32_t>& LoadingTaskRunner::onProgressPercents() {
    return run_->onProgressPercents;
}

const LoadingTaskTrace& LoadingTaskRunner::mainTrace() const {
    return run_->mainTrace;
}

}  // namespace bw
