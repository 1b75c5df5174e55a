#pragma once

#include <deque>
#include <string>
#include <vector>

#include "shell/loading/legacy/loading_task.h"

namespace bw {

// Runs its children one after another, each with its share of 100 percent. While the frame's loading budget lasts
// the next child starts at once; once it is spent, in the next frame. A list runs once.
class LoadingTaskList final : public LoadingTask, public std::enable_shared_from_this<LoadingTaskList> {
public:
    // The flag does not change how the list runs.
    explicit LoadingTaskList(bool profile);

    // The empty task for no tasks; otherwise a list giving each task round(100 / count), halves to even.
    static LoadingTaskPtr createFromList(const std::vector<LoadingTaskPtr>& tasks);
    // createFromList of one synchronous task per method; the tag has no effect.
    static LoadingTaskPtr createFromSyncMethods(const std::vector<CallbackVoid>& methods, const std::string& tag);
    // A percent callback mapping p to min + round((max - min) / 100 * p), halves to even.
    static CallbackPercents createModifiedPercent(CallbackPercents percents, std::int32_t min, std::int32_t max);

    void addTask(LoadingTaskPtr task, std::int32_t taskPercents);

    // Prepares every pending child, in order.
    void prepare() override;
    bool isAsync() override { return true; }
    // Needs both callbacks.
    void start(CallbackPercents newPercents, CallbackVoid newCallback) override;
    // Fails with "Can't start async task".
    void startSync() override;

private:
    struct Entry {
        LoadingTaskPtr task;
        std::int32_t taskPercents = 0;
        float multiplier = 0.0f;
    };

    void processNextTask();
    void processTask(const Entry& entry);
    void finishTask(std::int32_t taskPercents);

    std::deque<Entry> pendingTasks_;
    std::int32_t finishedPercents_ = 0;
    CallbackPercents percents_;
    CallbackVoid callback_;
};

}  // namespace bw
