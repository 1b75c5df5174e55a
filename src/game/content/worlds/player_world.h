#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "game/content/worlds/completed_task.h"

namespace bw {

// The player's progress in one world of the town map. JSON {"worldId", "tasks"}; a missing "tasks" is an
// empty list. When the list holds two records of one task, the later one answers for it.
class PlayerWorld : public JSONSupport {
public:
    PlayerWorld() = default;
    explicit PlayerWorld(std::string worldId) : worldId(std::move(worldId)) {}

    std::string worldId;

    // The record of the task, or none; valid until the list changes.
    const CompletedTask* getTask(std::int32_t taskId) const;
    // The record of the task; a new one (server id 0, nothing bought) is appended when there is none.
    CompletedTask& getOrCreateTask(std::int32_t taskId);
    const std::vector<CompletedTask>& completedTasks() const { return tasks_; }
    // Makes the list the world's.
    void setCompletedTask(std::vector<CompletedTask> newTasks);

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;

private:
    void rebuildCache();

    std::vector<CompletedTask> tasks_;
    // Task id to its index in tasks_.
    std::map<std::int32_t, std::size_t> tasksCache_;
};

}  // namespace bw
