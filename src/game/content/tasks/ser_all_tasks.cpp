/*
 * Reads a world's story, builds the lookup maps over it and writes it back. The order in fromJSON
 * matters: debug days go first, indexDays then fills the maps from the days that stay, and
 * assignDrawOrder last walks the finished task map. Maps and day lists share the same task
 * objects, so a draw order set through the map shows in the days too. The lookups return null for
 * an unknown id.
 */
#include "game/content/tasks/ser_all_tasks.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/content/tasks/story_json.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

template <class Map, class Key>
typename Map::mapped_type findOrNone(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : nullptr;
}

// Depth-first over the dependencies, with the path kept so that a cycle is found and named.
class DrawOrderAssigner {
public:
    explicit DrawOrderAssigner(const std::map<std::int32_t, SerTaskPtr>& tasks) : tasks_(tasks) {}

    std::int32_t getOrder(SerTask& task) {
        // Zero means not computed yet, as a finished order is at least 1. This lets a dependency
        // shared by several tasks be walked once. A task without dependencies gets 1, and one that
        // depends on tasks of order 1 and 3 gets 4.
        if (task.drawOrder != 0) return task.drawOrder;
        path_.push_back(task.tasksEditorId());
        std::int32_t highest = 0;
        for (const std::int32_t dependency : task.dependencies.value_or(std::vector<std::int32_t>{})) {
            highest = std::max(highest, dependencyOrder(task, dependency));
        }
        path_.pop_back();
        task.drawOrder = highest + 1;
        return task.drawOrder;
    }

private:
    std::int32_t dependencyOrder(const SerTask& task, std::int32_t dependency) {
        const SerTaskPtr found = findOrNone(tasks_, dependency);
        if (!found) {
            engine::Log::error(fmt::format("[SerAllTasks] Task {} depends on the task {}, which the story lacks",
                                           task.tasksEditorId(), dependency));
            return 0;
        }
        // This must come before the recursion: tasks on the path still have order 0, so a cycle
        // would otherwise recurse without end. If 1 and 2 depend on each other, the walk from 1
        // logs "1 -> 2 -> 1", and 2 gets order 1 and 1 gets order 2.
        const auto onPath = std::find(path_.begin(), path_.end(), dependency);
        if (onPath != path_.end()) {
            std::vector<std::int32_t> cycle(onPath, path_.end());
            cycle.push_back(dependency);
            engine::Log::error(
                fmt::format("[SerAllTasks] The dependencies form a cycle: {}", fmt::join(cycle, " -> ")));
            return 0;
        }
        return getOrder(*found);
    }

    // Held by reference, so the map must outlive the assigner.
    const std::map<std::int32_t, SerTaskPtr>& tasks_;
    std::vector<std::int32_t> path_;
};

}  // namespace

SerTaskPtr SerAllTasks::getTaskById(std::int32_t id) const {
    return findOrNone(tasks, id);
}

SerTaskDayPtr SerAllTasks::getTaskDay(std::int32_t id) const {
    return findOrNone(tasksDays, id);
}

SerCustomTaskPtr SerAllTasks::getCustomTaskById(std::string_view id) const {
    return findOrNone(customTasks, id);
}

SerTaskPtr SerAllTasks::getVariationTaskForGroup(std::string_view groupId) const {
    return findOrNone(variationTasks, groupId);
}

JSONObject SerAllTasks::toJSON() const {
    JSONObject obj;
    obj.set("d", StoryJson::toArray(days));
    obj.set("cd", customDays);
    obj.set("cl", cloudLocks);
    return obj;
}

void SerAllTasks::fromJSON(const JSONObject& obj) {
    days = StoryJson::readShared<SerTaskDay>(obj.getArray("d"));
    cloudLocks = JSONArray::read<SerCloudLock>(obj.getArray("cl"));
    // Done before indexing, so a dependency on a debug day's task is logged as lacking.
    std::erase_if(days, [](const SerTaskDayPtr& day) { return day->isDebug; });
    indexDays();
    customDays = JSONArray::read<SerTaskCustomDay>(obj.getArray("cd"));
    indexCustomTasks();
    assignDrawOrder();
}

void SerAllTasks::indexDays() {
    tasks.clear();
    tasksDays.clear();
    variationTasks.clear();
    maxDayId = 0;
    for (const SerTaskDayPtr& day : days) {
        for (const SerTaskPtr& task : day->tasks) {
            tasks[task->tasksEditorId()] = task;
            tasksDays[task->tasksEditorId()] = day;
            maxDayId = std::max(maxDayId, day->dayId);
            if (task->isVariationTask && task->groupId()) variationTasks[*task->groupId()] = task;
        }
    }
}

void SerAllTasks::indexCustomTasks() {
    customTasks.clear();
    for (const SerTaskCustomDay& day : customDays) {
        for (const SerCustomTaskPtr& task : day.tasks) {
            // A task with an empty id stays in its custom day but can't be looked up.
            if (!task->customTaskId.empty()) customTasks[task->customTaskId] = task;
        }
    }
}

void SerAllTasks::assignDrawOrder() {
    DrawOrderAssigner assigner(tasks);
    for (const auto& [id, task] : tasks) assigner.getOrder(*task);
}

}  // namespace bw
