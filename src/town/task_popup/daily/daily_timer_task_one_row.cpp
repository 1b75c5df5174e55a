/*
 * Shows the timed goal with its score so far and counts down to its end. createRow keeps the
 * controller weakly for onInit, which does nothing if the row was not filled or the controller is
 * gone.
 */
#include "town/task_popup/daily/daily_timer_task_one_row.h"

#include "game/content/tasks/task_controller_extensions.h"
#include "game/story/daily_tasks/daily_timer_tasks_controller.h"
#include "shell/widgets/widget_style.h"
#include "town/task_popup/task_pop_up.h"
#include "town/task_popup/task_pop_up_one_row.h"

namespace bw {

void DailyTimerTaskOneRow::createRow(IMergeTableController* /*board*/, ITaskController& controller,
                                     const ITaskPtr& task) {
    const auto timer = TaskControllerExtensions::getExtraTaskController<DailyTimerTasksController>(controller);
    const auto goal = std::dynamic_pointer_cast<const DailyTimerTask>(task);
    if (!timer || !goal) return;
    timerController_ = timer;
    // Without a timerTask the goal is 0, which showTask turns into an empty bar.
    showTask(task, DailyTimerTasksController::getDailyTimerTaskName(*goal), controller.canFinishTask(*task),
             widget_style::kGreenButton, TaskPopUpOneRow::kCanFinishOutline, timer->getCurrentTimerTaskProgress(),
             goal->timerTask ? goal->timerTask->scoreToAchieve : 0);
}

void DailyTimerTaskOneRow::onInit() {
    const auto timer = timerController_.lock();
    if (!timer) return;
    // The pop-up restarts without any day check, unlike the delivery row, and the callback needs
    // no captures because startCountdown passes it the pop-up.
    startCountdown(timer->getTimerTaskEndTime(), [](TaskPopUp& popUp) { popUp.restart(); });
}

}  // namespace bw
