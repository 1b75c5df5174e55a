/*
 * Runs the timer of the waiting row until the controller's next day, then hands the controller and
 * the pop-up to DailyTaskPopUpController::onTimerUp.
 */
#include "town/task_popup/daily/daily_task_countdown_row.h"

#include "screens/economy/sales/backward_timer.h"
#include "town/task_popup/daily/daily_task_pop_up_controller.h"
#include "town/task_popup/task_pop_up.h"

namespace bw {

void DailyTaskCountdownRow::init(const std::shared_ptr<DailyTaskController>& daily, TaskPopUp& popUp) {
    BackwardTimer* countdown = taskTimer.get();
    if (!countdown || !daily) return;
    // The weak pointer keeps a pending countdown from holding the controller alive; if it or the
    // pop-up is gone, nothing happens.
    countdown->signalOnTimeUp.addListener(
        [weak = std::weak_ptr<DailyTaskController>(daily), shownIn = engine::Ref<TaskPopUp>(&popUp)] {
            const auto alive = weak.lock();
            if (alive && shownIn) DailyTaskPopUpController::onTimerUp(*alive, *shownIn);
        });
    countdown->startTimer(daily->getTimeTillNextDay());
}

}  // namespace bw
