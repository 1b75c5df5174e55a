#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_support.h"
#include "core/time/backend_time.h"
#include "game/content/tasks/i_task.h"

namespace bw {

// One of the day's item deliveries: one board item asked for, board items given.
// JSON {"taskId": index, "mergeItems", "prizeItems"}; each list written only when it has entries.
class DailyTask final : public ITask, public JSONSupport {
public:
    static constexpr std::int32_t TASK_POPUP_ID = 33300001;

    DailyTask() = default;
    DailyTask(std::int32_t dailyTaskId, std::vector<MergeItemQuantity> mergeItems,
              std::vector<MergeItemQuantity> prizeItems)
        : dailyTaskId(dailyTaskId), items(std::move(mergeItems)), prizes(std::move(prizeItems)) {}

    // The task's index within the day, 0 to 4.
    std::int32_t dailyTaskId = 0;
    std::vector<MergeItemQuantity> items;
    std::vector<MergeItemQuantity> prizes;

    // "daily.task.{index}".
    std::string taskId() const override;
    std::string title() const override { return "Daily task"; }
    const std::vector<MergeItemQuantity>& mergeItems() const override { return items; }
    const std::vector<MergeItemQuantity>& prizeItems() const override { return prizes; }
    std::int32_t prizeCoins() const override { return 0; }
    std::int32_t requiresCoins() const override { return 0; }
    TaskType getTaskType() const override { return TaskType::DailyTask; }
    std::int32_t minExperienceLevel() const override { return 0; }
    const std::string& getTaskTemplate(const TaskListTemplates& templates) const override {
        return templates.dailyTaskTemplate;
    }
    std::int32_t getTaskPopUpPriority(float /*finishProgress*/) const override { return 50; }
    std::string analyticsName() const override { return taskId() + "-daily-task"; }
    std::string analyticsType() const override { return "DailyTask"; }
    std::string toastIfCanNotFinishTask() const override;
    std::vector<ExtendedMergeItemPrize> getPrizes() const override;
    bool isInitialized() const { return !items.empty() && !prizes.empty(); }

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
};

using DailyTaskPtr = std::shared_ptr<const DailyTask>;

// The day's deliveries in the merge part of the record ("dailyTasksStatus").
// JSON {"currentDailyTaskIndex", "savedDailyTask" (when there is one), "savedTimeForDailyTask": server ms}.
class DailyTasksStatus : public JSONSupport {
public:
    // How many deliveries are done today: the index of the current one.
    std::int32_t currentDailyTaskIndex = 0;
    DailyTaskPtr savedDailyTask;
    // When the status last changed.
    BackendTime savedTimeForDailyTask = BackendTime::Unknown();

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
