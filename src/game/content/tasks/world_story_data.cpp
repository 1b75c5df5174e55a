/*
 * Gives the task model the story of each world through one installed source. Reads ask that source
 * anew each time, so a story that is loaded later shows up without another install.
 */
#include "game/content/tasks/world_story_data.h"

#include <memory>

namespace bw {

namespace {

const IWorldStoryData*& installedData() {
    static const IWorldStoryData* data = nullptr;
    return data;
}

const SerAllTasksPtr& emptyWorld() {
    static const SerAllTasksPtr empty = std::make_shared<const SerAllTasks>();
    return empty;
}

SerAllTasksPtr orEmpty(SerAllTasksPtr tasks) {
    // One const empty story is shared by both worlds, so callers can dereference the result
    // without a check.
    return tasks ? tasks : emptyWorld();
}

}  // namespace

void WorldStoryData::install(const IWorldStoryData* data) {
    installedData() = data;
}

const IWorldStoryData* WorldStoryData::installed() {
    return installedData();
}

SerAllTasksPtr WorldStoryData::mainTasks() {
    return orEmpty(installedData() ? installedData()->tasks() : nullptr);
}

SerAllTasksPtr WorldStoryData::holidayTasks() {
    return orEmpty(installedData() ? installedData()->holidayTasks() : nullptr);
}

}  // namespace bw
