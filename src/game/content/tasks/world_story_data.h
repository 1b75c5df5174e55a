#pragma once

#include "game/content/tasks/ser_all_tasks.h"

namespace bw {

// The story data of the worlds as the town map's holder has read it.
class IWorldStoryData {
public:
    virtual ~IWorldStoryData() = default;
    // The main world's story ("tasks"); none before it is read.
    virtual SerAllTasksPtr tasks() const = 0;
    // The holiday world's story ("holidayTasks"); none before it is read.
    virtual SerAllTasksPtr holidayTasks() const = 0;
};

// Where the task model reads the story. The map's holder installs itself at start-up; while nothing is
// installed, or a story is not read, each world reads as empty.
class WorldStoryData {
public:
    // Not owned. nullptr uninstalls.
    static void install(const IWorldStoryData* data);
    static const IWorldStoryData* installed();

    // Never null.
    static SerAllTasksPtr mainTasks();
    static SerAllTasksPtr holidayTasks();
};

}  // namespace bw
