#pragma once

#include "game/story/daily_tasks/daily_task_controller.h"

namespace bw {

class TaskPopUp;

// The daily deliveries as the town's task pop-up shows them: once today's five are done, a countdown row to the
// next day under the rows.
class DailyTaskPopUpController : public DailyTaskController,
                                 public std::enable_shared_from_this<DailyTaskPopUpController> {
public:
    // The day check, then the countdown row once every row of the pop-up shows.
    void onPopUpOpened(TaskPopUp& popUp) override;
    // Adds the countdown row when today's deliveries are over.
    void generatePopUpTimer(TaskPopUp& popUp);

    // A countdown reached the next day: when the day changed, the pop-up opens again with the new day.
    static void onTimerUp(DailyTaskController& daily, TaskPopUp& popUp);
};

}  // namespace bw
