/*
 * Adapts one stored event task to the shared ITask interface, so that code written against that
 * interface can work with it. It answers from its own copy of the info, and with fixed values for
 * coins, experience and minimum level, which the stored info does not hold.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/framework/merge_event_status.h"
#include "game/content/tasks/i_task.h"

namespace bw {

class IMergeEvent;

// One open task of an event board in the shared task model, made afresh from its record whenever needed.
class MergeEventTask final : public ITask {
public:
    // The info is taken by value and moved in, so a later status update does not reach a task
    // already made; a new one has to be made from the new status.
    MergeEventTask(MergeEventTaskInfo info, std::string eventId, MergeEventType eventType)
        : info_(std::move(info)), eventId_(std::move(eventId)), eventType_(eventType) {}

    const MergeEventTaskInfo& info() const { return info_; }

    std::string taskId() const override;
    // The required items' translated names, joined with ", ".
    std::string title() const override;
    // The reference points into this task, so it must not outlive it.
    const std::vector<MergeItemQuantity>& mergeItems() const override { return info_.mergeItems; }
    const std::vector<MergeItemQuantity>& prizeItems() const override { return info_.prizeItems; }
    std::int32_t prizeCoins() const override { return 0; }
    std::int32_t requiresCoins() const override { return 0; }
    TaskType getTaskType() const override { return TaskType::WorldTask; }
    std::int32_t minExperienceLevel() const override { return 0; }
    const std::string& getTaskTemplate(const TaskListTemplates& templates) const override {
        return templates.taskPopUpOneRowTemplate;
    }
    // Progress above zero lifts the task one step: 0.25 gives 10, 0 gives 9.
    std::int32_t getTaskPopUpPriority(float finishProgress) const override { return finishProgress > 0.0f ? 10 : 9; }
    std::string analyticsName() const override;
    std::string analyticsType() const override { return "event-" + eventId_; }
    std::string toastIfCanNotFinishTask() const override;
    std::vector<ExtendedMergeItemPrize> getPrizes() const override;

    std::int32_t prizeExperience() const { return 0; }
    std::string analyticsInternalId() const;
    std::string analyticsTaskOrder() const { return "0"; }

private:
    MergeEventTaskInfo info_;
    std::string eventId_;
    MergeEventType eventType_;
};

}  // namespace bw
