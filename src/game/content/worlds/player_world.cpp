/*
 * Keeps a world's task records in a list, with a map from task id to list index for lookups. Each
 * path that alters the list must update the map too.
 */
#include "game/content/worlds/player_world.h"

#include "core/json/json_extensions.h"

namespace bw {

const CompletedTask* PlayerWorld::getTask(std::int32_t taskId) const {
    const auto found = tasksCache_.find(taskId);
    return found == tasksCache_.end() ? nullptr : &tasks_[found->second];
}

CompletedTask& PlayerWorld::getOrCreateTask(std::int32_t taskId) {
    const auto found = tasksCache_.find(taskId);
    if (found != tasksCache_.end()) return tasks_[found->second];
    // The map holds indexes because appending can move the records; references handed out earlier
    // become invalid here.
    tasks_.emplace_back(taskId);
    tasksCache_[taskId] = tasks_.size() - 1;
    return tasks_.back();
}

void PlayerWorld::setCompletedTask(std::vector<CompletedTask> newTasks) {
    tasks_ = std::move(newTasks);
    rebuildCache();
}

void PlayerWorld::rebuildCache() {
    tasksCache_.clear();
    // A later duplicate overwrites the earlier index: for ids 5, 7, 5 the map sends 5 to index 2.
    // The record at index 0 stays in the list and is still written by toJSON.
    for (std::size_t i = 0; i < tasks_.size(); ++i) tasksCache_[tasks_[i].taskId] = i;
}

void PlayerWorld::fromJSON(const JSONObject& obj) {
    worldId = obj.getString("worldId").value_or("");
    setCompletedTask(JsonExtensions::readArray<CompletedTask>(obj, "tasks"));
}

JSONObject PlayerWorld::toJSON() const {
    JSONObject obj;
    obj.set("worldId", worldId);
    obj.set("tasks", tasks_);
    return obj;
}

}  // namespace bw
