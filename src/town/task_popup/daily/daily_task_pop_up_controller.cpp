/*
 * Adds a countdown row to the pop-up while the deliveries wait for the next day, and restarts the
 * pop-up once the day has changed. The signal hooked up on opening leads to generatePopUpTimer,
 * and the row's timer leads back to onTimerUp.
 */
#include "town/task_popup/daily/daily_task_pop_up_controller.h"

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "town/task_popup/daily/daily_task_countdown_row.h"
#include "town/task_popup/task_pop_up.h"

namespace bw {

void DailyTaskPopUpController::onPopUpOpened(TaskPopUp& popUp) {
    DailyTaskController::onPopUpOpened(popUp);
    popUp.signalOnAllTasksVisible().addListener([weak = weak_from_this(), shownIn = engine::Ref<TaskPopUp>(&popUp)] {
        const auto self = weak.lock();
        if (self && shownIn) self->generatePopUpTimer(*shownIn);
    });
}

void DailyTaskPopUpController::generatePopUpTimer(TaskPopUp& popUp) {
    if (!isWaitingForNextDay()) return;
    engine::GameObject* row = popUp.addExtraRow(popUp.templates.dailyTaskTimerTemplate);
    if (auto* countdown = row ? row->getComponent<DailyTaskCountdownRow>() : nullptr)
        countdown->init(shared_from_this(), popUp);
}

void DailyTaskPopUpController::onTimerUp(DailyTaskController& daily, TaskPopUp& popUp) {
    // When the day does not change, the next-day time and the pop-up both stay as they are.
    if (!daily.tryToChangeDayForDailyTask()) return;
    daily.refreshTimeToNextDay();
    popUp.restart();
}

}  // namespace bw
