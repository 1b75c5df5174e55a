#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/content/tasks/world_story_data.h"
#include "game/story/dialogs/ser_all_dialogs.h"
#include "platform/async/task.h"
#include "shell/loading/i_loading_task_context.h"
#include "shell/loading/i_loading_task_v2.h"
#include "town/map/data/ser_world.h"
#include "town/map/world_state.h"
#include "town/map/world_state_info.h"

namespace bw {

// The process-wide holder of the packaged story data: the town map "world", the main world's "tasks", the
// holiday world's "holidayTasks" and the "dialogs". It reads them once during start-up and keeps them across
// game reloads; the task model reads the stories through WorldStoryData, which the holder fills. A read that
// fails is logged and leaves its field as it was (none at start-up).
class WorldHolder : public IWorldStoryData {
public:
    enum class DecorType { Ordinary = 0, Holiday = 1 };

    // Created on first use; installs itself as the world story data.
    static WorldHolder& Instance();
    // Provides the start-up step "WorldHolder.getLoadingTask".
    static void installStartUpStep();

    // A delayed task whose child, built when it runs, is loadProductionWorldAsync().
    static ILoadingTaskV2Ptr getLoadingTask();
    // The list "WorldHolder": the reads "World", "Tasks", "Dialogs" and "Holiday", side by side.
    ILoadingTaskV2Ptr loadProductionWorldAsync();

    // The town map as read; every map view draws a clone of it. None before it is read.
    std::shared_ptr<const SerWorld> world() const { return world_; }
    SerAllTasksPtr tasks() const override { return tasks_; }
    SerAllTasksPtr holidayTasks() const override { return holidayTasks_; }
    SerAllDialogsPtr dialogs() const { return dialogs_; }
    bool isDebug() const { return isDebug_; }

    async::Task<> readWorldFromFileAsync(ILoadingTaskContext& context);
    async::Task<> readOrdinaryTasksFromFileAsync(ILoadingTaskContext& context);
    async::Task<> readHolidayTasksFromFileAsync(ILoadingTaskContext& context);
    async::Task<> readDialogsFromFileAsync(ILoadingTaskContext& context);
    // Reads `debugFileName` while isDebug is set, `fileName` otherwise, into the world of `type`.
    async::Task<> readTasksFromFileAsync(std::string fileName, std::string debugFileName, DecorType type,
                                         ILoadingTaskContext& context);

    // The developer tools' synchronous load. Another `isDebug` value drops the map and both stories (the
    // dialogues stay); then whatever is missing is read at once, and `callback` runs when given.
    void loadWorld(const std::function<void()>& callback, bool isDebug);
    void readWorldFromFile();
    void readOrdinaryTasksFromFile();
    void readHolidayTasksFromFile();
    void readDialogsFromFile();
    void readTasksFromFile(const std::string& fileName, const std::string& debugFile, DecorType type);

    // The map state of one world from its story and the player's completed tasks there.
    static WorldState getWorldState(const SerAllTasks& allTasks, const std::vector<CompletedTask>& completed) {
        return computeWorldState(allTasks, completed);
    }
    // The map state of the controller's world: its story and the player's record of it.
    static WorldState getWorldState(const WorldTaskController& controller);
    // No character is placed by a spawning point.
    std::map<std::string, std::string> getHeroSpawningPoints(const WorldTaskController& controller,
                                                             const IWorldStateInfo& info) const;

    // Forgets everything read (tests).
    void reset();

private:
    WorldHolder() = default;
    void storeTasks(DecorType type, SerAllTasks story);

    std::shared_ptr<const SerWorld> world_;
    SerAllTasksPtr tasks_;
    SerAllTasksPtr holidayTasks_;
    SerAllDialogsPtr dialogs_;
    bool isDebug_ = false;
};

}  // namespace bw
