#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "game/content/tasks/ser_cloud_lock.h"
#include "game/content/tasks/ser_task_day.h"

namespace bw {

// The story of one world: days of map tasks, scripted custom tasks and the map's cloud locks.
// JSON {"d": days, "cd": custom days, "cl": cloud locks}. Reading drops the debug days, indexes the rest and
// assigns draw orders; the data is read-only afterwards.
class SerAllTasks : public JSONSupport {
public:
    std::vector<SerTaskDayPtr> days;
    std::vector<SerTaskCustomDay> customDays;
    std::vector<SerCloudLock> cloudLocks;

    // Built while reading. A later task of the same id replaces an earlier one.
    std::map<std::int32_t, SerTaskPtr> tasks;
    std::map<std::int32_t, SerTaskDayPtr> tasksDays;
    std::map<std::string, SerCustomTaskPtr, std::less<>> customTasks;
    // Group id to its decor-choice task; the later one wins.
    std::map<std::string, SerTaskPtr, std::less<>> variationTasks;
    // The highest day id among the days that hold a task; 0 when none does.
    std::int32_t maxDayId = 0;

    SerTaskPtr getTaskById(std::int32_t id) const;
    SerTaskDayPtr getTaskDay(std::int32_t id) const;
    SerCustomTaskPtr getCustomTaskById(std::string_view id) const;
    SerTaskPtr getVariationTaskForGroup(std::string_view groupId) const;
    // The number of distinct task ids.
    std::int32_t getTotalTasks() const { return static_cast<std::int32_t>(tasks.size()); }
    bool isMaxDay(std::int32_t id) const { return id == maxDayId; }

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;

private:
    void indexDays();
    void indexCustomTasks();
    // A dependency on a task the story lacks, and a dependency that closes a cycle, count as order 0; each is
    // logged.
    void assignDrawOrder();
};

using SerAllTasksPtr = std::shared_ptr<const SerAllTasks>;

}  // namespace bw
