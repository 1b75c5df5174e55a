#pragma once

#include "platform/render/color.h"
#include "town/task_popup/daily/daily_row_base.h"

namespace bw {

class DailyTaskController;

// A daily delivery's row: its prizes, how many of today's five are done and the time left in the day.
class DailyTaskOneRow : public DailyRowBase {
public:
    static constexpr render::Color kCanFinishOutline{0.0f, 75.0f / 255.0f, 142.0f / 255.0f, 1.0f};

    // Only for a daily delivery of a world with daily deliveries; any other row stays empty.
    void createRow(IMergeTableController* board, ITaskController& controller, const ITaskPtr& task) override;
    // Counts down to the next day; at zero the day is checked.
    void onInit() override;

private:
    std::weak_ptr<DailyTaskController> dailyTaskController_;
};

}  // namespace bw
