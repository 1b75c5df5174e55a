#pragma once

#include <string>

#include "content/tasks/world_story_data.h"
#include "platform/async/task.h"
#include "shell/loading/i_loading_task_context.h"
#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// The process-wide holder of the packaged story data: the main world's "tasks" and the holiday world's
// "holidayTasks". It reads them once during start-up and keeps them across game reloads; the task model
// reads them through WorldStoryData, which the holder fills.
class WorldHolder : public IWorldStoryData {
public:
    enum class DecorType { Ordinary = 0, Holiday = 1 };

    // Created on first use; installs itself as the world story data.
    static WorldHolder& Instance();
    // Provides the start-up step "WorldHolder.getLoadingTask".
    static void installStartUpStep();

    // A delayed task whose child, built when it runs, is loadProductionWorldAsync().
    static ILoadingTaskV2Ptr getLoadingTask();
    // The list "WorldHolder": the reads "Tasks" and "Holiday", side by side.
    ILoadingTaskV2Ptr loadProductionWorldAsync();

    SerAllTasksPtr tasks() const override { return tasks_; }
    SerAllTasksPtr holidayTasks() const override { return holidayTasks_; }
    bool isDebug() const { return isDebug_; }

    async::Task<> readOrdinaryTasksFromFileAsync(ILoadingTaskContext& context);
    async::Task<> readHolidayTasksFromFileAsync(ILoadingTaskContext& context);
    // Reads `debugFileName` while isDebug is set, `fileName` otherwise, into the world of `type`. A missing or
    // broken file is logged and leaves the world as it was (empty at start-up).
    async::Task<> readTasksFromFileAsync(std::string fileName, std::string debugFileName, DecorType type,
                                         ILoadingTaskContext& context);

    // Forgets both stories (tests).
    void reset();

private:
    WorldHolder() = default;

    SerAllTasksPtr tasks_;
    SerAllTasksPtr holidayTasks_;
    bool isDebug_ = false;
};

}  // namespace bw
