/*
 * Works through a queue of weighted children as a chain of calls: processNextTask takes the front
 * entry, processTask runs it, and finishTask adds its share and goes on to the next, directly or
 * through LoadingTimer. Entries leave the queue as they run and finishedPercents_ is not reset, so
 * prepare has to come before start. When the queue is empty the list reports 100 and calls back.
 */
#include "shell/loading/legacy/loading_task_list.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "core/utils/rounding.h"
#include "shell/loading/legacy/loading_task_simple.h"
#include "shell/loading/legacy/loading_timer.h"

namespace bw {

namespace {

std::int32_t roundToInt(float value) {
    return static_cast<std::int32_t>(roundHalfToEven(value));
}

}  // namespace

LoadingTaskList::LoadingTaskList(bool /*profile*/) {}

LoadingTaskPtr LoadingTaskList::createFromList(const std::vector<LoadingTaskPtr>& tasks) {
    if (tasks.empty()) return LoadingTaskSimple::createEmpty();
    auto list = std::make_shared<LoadingTaskList>(false);
    // Three tasks get 33 each and sum to 99; eight get 12 each (12.5 to even) and sum to 96. The
    // closing 100 comes from processNextTask, not from the sum.
    const std::int32_t share = roundToInt(100.0f / static_cast<float>(tasks.size()));
    for (const LoadingTaskPtr& task : tasks) list->addTask(task, share);
    return list;
}

LoadingTaskPtr LoadingTaskList::createFromSyncMethods(const std::vector<CallbackVoid>& methods,
                                                      const std::string& /*tag*/) {
    std::vector<LoadingTaskPtr> tasks;
    tasks.reserve(methods.size());
    for (const CallbackVoid& method : methods) tasks.push_back(LoadingTaskSimple::createSync(method));
    return createFromList(tasks);
}

CallbackPercents LoadingTaskList::createModifiedPercent(CallbackPercents percents, std::int32_t min, std::int32_t max) {
    // For min 20 and max 60 the multiplier is 0.4, so a report of 50 is passed on as 20 + 20 = 40.
    const float multiplier = static_cast<float>(max - min) / 100.0f;
    return [percents = std::move(percents), min, multiplier](std::int32_t value) {
        reportPercents(percents, min + roundToInt(multiplier * static_cast<float>(value)));
    };
}

void LoadingTaskList::addTask(LoadingTaskPtr task, std::int32_t taskPercents) {
    // The share is kept both as points for finishTask and as a factor for the child's reports:
    // with 25 points, a child's 50 counts as 12.5, rounded to 12.
    pendingTasks_.push_back(Entry{std::move(task), taskPercents, static_cast<float>(taskPercents) / 100.0f});
}

void LoadingTaskList::prepare() {
    for (const Entry& entry : pendingTasks_) entry.task->prepare();
}

void LoadingTaskList::start(CallbackPercents newPercents, CallbackVoid newCallback) {
    if (!newPercents || !newCallback) throw std::invalid_argument("A loading task list needs both callbacks");
    percents_ = std::move(newPercents);
    callback_ = std::move(newCallback);
    LoadingTimer::resetTime();
    processNextTask();
}

void LoadingTaskList::startSync() {
    throw std::logic_error("Can't start async task");
}

void LoadingTaskList::processNextTask() {
    if (pendingTasks_.empty()) {
        // Both callbacks leave the list before they are called, so it no longer keeps alive what
        // they hold, and a late report from a child finds no percent callback.
        CallbackPercents percents = std::exchange(percents_, nullptr);
        CallbackVoid callback = std::exchange(callback_, nullptr);
        reportPercents(percents, 100);
        callBack(callback);
        return;
    }
    const Entry entry = std::move(pendingTasks_.front());
    pendingTasks_.pop_front();
    processTask(entry);
}

void LoadingTaskList::processTask(const Entry& entry) {
    if (!entry.task->isAsync()) {
        entry.task->startSync();
        finishTask(entry.taskPercents);
        return;
    }
    // The callbacks own the list, since a child may finish in a later frame, after the caller has
    // let go of it.
    auto self = shared_from_this();
    // Shared, because copies of the lambda must see the same last value. It starts empty, so a
    // first report of 0 still passes.
    auto previousReport = std::make_shared<std::optional<std::int32_t>>();
    entry.task->start(
        [self, previousReport, multiplier = entry.multiplier](std::int32_t percents) {
            if (*previousReport == percents) return;
            *previousReport = percents;
            reportPercents(self->percents_,
                           self->finishedPercents_ + roundToInt(multiplier * static_cast<float>(percents)));
        },
        [self, taskPercents = entry.taskPercents] { self->finishTask(taskPercents); });
}

void LoadingTaskList::finishTask(std::int32_t taskPercents) {
    finishedPercents_ += taskPercents;
    // Replaces the child's partial reports, so a child that finishes without reporting 100 still
    // counts in full.
    reportPercents(percents_, finishedPercents_);
    if (LoadingTimer::isTimeForPause()) {
        LoadingTimer::onNextFrame([self = shared_from_this()] { self->processNextTask(); });
    } else {
        processNextTask();
    }
}

}  // namespace bw
