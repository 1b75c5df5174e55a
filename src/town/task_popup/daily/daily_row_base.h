#pragma once

#include <cstdint>
#include <string>

#include "core/time/backend_time.h"
#include "platform/engine/ref.h"
#include "platform/render/color.h"
#include "town/task_popup/task_one_row.h"

namespace bw {

class BackwardTimer;
class CandyButton;
class MergeItemPrizeViewer;
class StateLayout;

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

// What the rows of a daily delivery and of the daily timed goal share: the item asked for (none for the goal), a
// title, a progress bar with its "{0}/{1}" label, one or two prizes, a countdown, the Do button (or the done mark
// once finished) and the can-finish mark.
class DailyRowBase : public TaskOneRow {
public:
    void setIsActiveTask(bool /*active*/) override {}
    // Shows the done mark instead of the Do button.
    void prepareToRemove(const ITaskPtr& task) override;

    engine::Ref<MergeItemPrizeViewer> requirementViewer;
    engine::Ref<ui::Label> taskTitle;
    engine::Ref<CandyButton> doItButton;
    engine::Ref<ui::Label> progressLabel;
    engine::Ref<ui::ProgressBar> progressBar;
    engine::Ref<engine::GameObject> canFinishTaskPin;
    engine::Ref<StateLayout> prizesLayout;
    engine::Ref<engine::GameObject> doneMark;
    engine::Ref<BackwardTimer> taskTimer;

protected:
    // The title, the Do button wired to the task, the prizes, the can-finish look and the progress.
    void showTask(const ITaskPtr& task, const std::string& title, bool canFinish, render::Color canFinishFace,
                  render::Color canFinishOutline, std::int32_t progress, std::int32_t goal);
    // Starts the countdown; `onTimeUp` runs with the row's pop-up when it ends.
    void startCountdown(const BackendTime& end, std::function<void(TaskPopUp&)> onTimeUp);

    ITaskPtr task_;
};

}  // namespace bw
