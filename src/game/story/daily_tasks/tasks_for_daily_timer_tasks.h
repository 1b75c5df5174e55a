#pragma once

#include <vector>

#include "game/story/daily_tasks/daily_timer_task.h"
#include "platform/engine/random.h"

namespace bw {

// The goals a daily timer task picks from.
struct TasksForDailyTimerTasks {
    static const std::vector<TimerTask>& listOfAllTasks();
    // A uniformly random entry.
    static const TimerTask& pick(engine::Random& random);
};

}  // namespace bw
