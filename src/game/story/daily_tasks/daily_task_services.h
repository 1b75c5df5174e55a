#pragma once

#include <cstdint>

#include "game/board/analytics/accumulated_user_info.h"
#include "game/content/tasks/i_task.h"
#include "game/economy/analytics/economy_analytics.h"

namespace bw {

// What the daily tasks read above the rules: the device's launch number, the main world's completed map tasks,
// the analytics counters of this run, and the task-unlock report. The composition root installs them at
// start-up; until then a player is never eligible, there are no counters and nothing is reported.
class IDailyTaskServices {
public:
    virtual ~IDailyTaskServices() = default;

    // 0 before the launch was counted; the first start is launch 1.
    virtual std::int32_t launchOnTheDevice() const = 0;
    virtual std::int32_t mainWorldDoneMapTasks() const = 0;
    // None while analytics keeps no counters.
    virtual const AccumulatedUserInfo* accumulatedUserInfo() const = 0;
    // "task_unlock".
    virtual void logTaskUnlock(const ITask& task, const InGameEventInfo& eventInfo) = 0;
};

class DailyTaskServices {
public:
    static IDailyTaskServices& current();
    // Not owned. nullptr uninstalls.
    static void install(IDailyTaskServices* services);
    static bool isInstalled();
};

// Launches and completed map tasks a player needs for either kind of daily task.
inline constexpr std::int32_t SESSIONS_COUNT_FOR_DAILY_TASKS = 2;
inline constexpr std::int32_t MIN_DONE_TASKS_COUNT = 9;

// The rule both kinds of daily task share: from the second launch on, with more than 8 completed map tasks.
bool isDailyTaskEligible(const IDailyTaskServices& services);

}  // namespace bw
