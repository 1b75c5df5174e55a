#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "game/board/model/merge_item.h"
#include "game/board/model/merge_item_id.h"
#include "game/content/tasks/i_task.h"

namespace bw {

class ITaskController;

// A link between the travel event and a story task of the main world: while the task is open an event may run,
// and the prize placeholder stands for the generator group's items.
struct TravelWorldTask {
    std::int32_t taskId = 0;
    std::string generatorGroupId;

    bool operator==(const TravelWorldTask&) const = default;
};

// The main world as the travel event reads it; the travel screens fill it at start-up (a current() slot).
struct TravelMainWorld {
    // The main world's task controller; none before it exists.
    std::function<ITaskController*()> taskController;
    std::function<bool(std::int32_t editorId)> isTaskDone;
    std::function<std::int32_t()> remainingMapTasks;

    static TravelMainWorld& current();
};

// The story links of the travel event: which link is current for the main world's active map tasks, whether
// the event is unlocked, and what the prize placeholder stands for.
class TravelWorldEventManager : public Manager<TravelWorldEventManager> {
public:
    static constexpr std::int32_t TASK_TO_START = 684;

    // One link: story task 684 with the Paris film set.
    TravelWorldEventManager();
    // Development runs link other story tasks; the first link's task unlocks the events. At least one link.
    explicit TravelWorldEventManager(std::vector<TravelWorldTask> links) : worldEventTasks_(std::move(links)) {}

    // Follows the main world's active map tasks within the managers' context.
    void init() override;

    // The first link whose story task is not done and is among `activeMapTasks` as a world task.
    std::optional<TravelWorldTask> getCurrentWorldTask(const std::vector<IMapTaskPtr>& activeMapTasks) const;
    void onTasksChange(const std::vector<IMapTaskPtr>& activeMapTasks);
    // The first link's story task (684) is done or active.
    bool isEventsUnlocked() const;
    // The current link, or the last one when there is none.
    const TravelWorldTask& getCurrentOrAnyTask() const;
    // The catalogue item of the id; a placeholder id stands for the current link's generator at its level.
    MergeItemPtr createItemFromPlaceholder(const MergeItemId& itemId) const;
    std::vector<std::int32_t> getInGameTasksIds() const;

    const std::vector<TravelWorldTask>& worldEventTasks() const { return worldEventTasks_; }
    BehaviorSubject<std::optional<TravelWorldTask>>& activeTask() { return activeTask_; }
    const BehaviorSubject<std::optional<TravelWorldTask>>& activeTask() const { return activeTask_; }

private:
    std::vector<TravelWorldTask> worldEventTasks_;
    BehaviorSubject<std::optional<TravelWorldTask>> activeTask_{std::nullopt};
};

}  // namespace bw
