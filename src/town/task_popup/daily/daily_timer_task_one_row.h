#pragma once

#include "town/task_popup/daily/daily_row_base.h"

namespace bw {

class DailyTimerTasksController;

// The daily timed goal's row: its measure, its progress towards the score and the time left.
class DailyTimerTaskOneRow : public DailyRowBase {
public:
    // Only for the timed goal of a world with one; any other row stays empty.
    void createRow(IMergeTableController* board, ITaskController& controller, const ITaskPtr& task) override;
    // Counts down to the goal's end; at zero the pop-up opens again.
    void onInit() override;

private:
    std::weak_ptr<DailyTimerTasksController> timerController_;
};

}  // namespace bw
