/*
 * Shows a daily delivery with the day's progress and counts down to the next day. createRow must
 * run before onInit, because it stores the controller that onInit needs for the end time.
 */
#include "town/task_popup/daily/daily_task_one_row.h"

#include "core/translation/translation.h"
#include "game/content/tasks/task_controller_extensions.h"
#include "game/story/daily_tasks/daily_task.h"
#include "game/story/daily_tasks/daily_task_controller.h"
#include "shell/widgets/widget_style.h"
#include "town/task_popup/daily/daily_task_pop_up_controller.h"

namespace bw {

void DailyTaskOneRow::createRow(IMergeTableController* /*board*/, ITaskController& controller, const ITaskPtr& task) {
    const auto daily = TaskControllerExtensions::getExtraTaskController<DailyTaskController>(controller);
    // Returning before dailyTaskController_ is set also stops onInit from starting a countdown for
    // a row that was not filled.
    if (!daily || !std::dynamic_pointer_cast<const DailyTask>(task)) return;
    dailyTaskController_ = daily;
    // Progress counts the day's deliveries, not items of this task; an index of 0 gives an empty
    // bar.
    showTask(task, Translation::_(task->title()), controller.canFinishTask(*task), widget_style::kBlueButton,
             kCanFinishOutline, daily->getCurrentDailyTaskIndex(), DailyTaskController::DAILY_TASKS_MAX_COUNT);
}

void DailyTaskOneRow::onInit() {
    const auto daily = dailyTaskController_.lock();
    if (!daily) return;
    startCountdown(daily->getTimeTillNextDay(), [weak = dailyTaskController_](TaskPopUp& popUp) {
        if (const auto alive = weak.lock()) DailyTaskPopUpController::onTimerUp(*alive, popUp);
    });
}

}  // namespace bw
