#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/model/merge_item_quantity.h"
#include "game/content/tasks/extended_merge_item_prize.h"
#include "game/content/tasks/task_enums.h"
#include "game/content/tasks/task_list_templates.h"

namespace bw {

// Any task: a story task of the town map, a board task of a chain, a daily task or an event-board task.
class ITask {
public:
    virtual ~ITask() = default;

    virtual std::string taskId() const = 0;
    // Translation key.
    virtual std::string title() const = 0;
    // The board items the task consumes.
    virtual const std::vector<MergeItemQuantity>& mergeItems() const = 0;
    // The board items the task gives.
    virtual const std::vector<MergeItemQuantity>& prizeItems() const = 0;
    virtual std::int32_t prizeCoins() const = 0;
    // 0: the task costs nothing.
    virtual std::int32_t requiresCoins() const = 0;
    virtual TaskType getTaskType() const = 0;
    // 0: no level needed.
    virtual std::int32_t minExperienceLevel() const = 0;
    // This task's row among a task screen's templates.
    virtual const std::string& getTaskTemplate(const TaskListTemplates& templates) const = 0;
    // The sort key in task lists for a progress between 0 and 1.
    virtual std::int32_t getTaskPopUpPriority(float finishProgress) const = 0;
    virtual std::string analyticsName() const = 0;
    virtual std::string analyticsType() const = 0;
    // Translated text shown when the task cannot be completed.
    virtual std::string toastIfCanNotFinishTask() const = 0;
    virtual std::vector<ExtendedMergeItemPrize> getPrizes() const = 0;
};

// A story task of the town map.
class IMapTask : public ITask {
public:
    // The map state group the task changes; none when it changes none.
    virtual const std::optional<std::string>& groupId() const = 0;
    // The task's number in the story data.
    virtual std::int32_t tasksEditorId() const = 0;
    virtual std::int32_t prizeExperience() const = 0;
    virtual const std::string& icon() const = 0;
    // The number shown with the task.
    virtual std::int32_t taskOrder() const = 0;
};

// A task that asks for board items on behalf of a character.
class IBoardTask : public ITask {
public:
    virtual BoardTaskHero hero() const = 0;
};

using ITaskPtr = std::shared_ptr<const ITask>;
using IMapTaskPtr = std::shared_ptr<const IMapTask>;
using IBoardTaskPtr = std::shared_ptr<const IBoardTask>;

}  // namespace bw
