/*
 * Fills the widgets that the daily rows have in common and switches them to their finished look. A
 * derived row's createRow passes its task and figures to showTask, and its onInit then passes an
 * end time to startCountdown. Both leave callbacks that reach the row through a Ref and test it
 * when they run.
 */
#include "town/task_popup/daily/daily_row_base.h"

#include <fmt/format.h>

#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"
#include "town/task_popup/task_pop_up.h"
#include "town/task_popup/task_pop_up_one_row.h"

namespace bw {

void DailyRowBase::prepareToRemove(const ITaskPtr& /*task*/) {
    if (engine::GameObject* mark = doneMark.get()) mark->setActive(true);
    if (CandyButton* button = doItButton.get()) button->gameObject().setActive(false);
}

void DailyRowBase::showTask(const ITaskPtr& task, const std::string& title, bool canFinish, render::Color canFinishFace,
                            render::Color canFinishOutline, std::int32_t progress, std::int32_t goal) {
    // Stored for the click listener below, which reads task_ at the moment of the click and does
    // not capture the task.
    task_ = task;
    if (MergeItemPrizeViewer* asked = requirementViewer.get()) {
        // A task that asks for no items hides the viewer; otherwise only its first item is shown.
        asked->setVisible(!task->mergeItems().empty());
        if (!task->mergeItems().empty()) asked->init(task->mergeItems().front());
    }
    if (ui::Label* label = taskTitle.get()) label->setText(title);
    if (CandyButton* button = doItButton.get()) {
        button->signalOnClick().addListener([self = engine::Ref<DailyRowBase>(this)] {
            DailyRowBase* row = self.get();
            if (row && row->onDoClick && row->task_) row->onDoClick(row->task_);
        });
    }
    TaskPopUpOneRow::showPrizes(*task, prizeViewers, prizesLayout.get());
    if (engine::GameObject* pin = canFinishTaskPin.get()) pin->setActive(canFinish);
    // canFinish changes only the pin and the button's colours here; a click on a grey button still
    // calls onDoClick.
    TaskPopUpOneRow::styleDoButton(doItButton.get(), "",
                                   canFinish ? canFinishFace : render::Color::fromBytes(170, 170, 170),
                                   canFinish ? canFinishOutline : TaskPopUpOneRow::kCannotFinishOutline);
    if (ui::Label* label = progressLabel.get()) label->setText(fmt::format("{0}/{1}", progress, goal));
    // The casts avoid integer division: progress 2 of goal 5 fills 0.4 of the bar. A goal of zero
    // or less gives an empty bar and no division by zero.
    if (ui::ProgressBar* bar = progressBar.get())
        bar->setValue(goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 0.0f);
}

void DailyRowBase::startCountdown(const BackendTime& end, std::function<void(TaskPopUp&)> onTimeUp) {
    BackwardTimer* countdown = taskTimer.get();
    if (!countdown) return;
    // The listener is added before the timer starts, so it is in place for a signal raised at any
    // point after that. The pop-up is looked up when time is up, not now.
    countdown->signalOnTimeUp.addListener([self = engine::Ref<DailyRowBase>(this), onTimeUp = std::move(onTimeUp)] {
        DailyRowBase* row = self.get();
        if (row && row->parent) onTimeUp(*row->parent);
    });
    countdown->startTimer(end);
}

}  // namespace bw
