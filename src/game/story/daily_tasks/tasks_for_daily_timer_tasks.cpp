/*
 * Keeps three fixed timer goals in one static table and hands out a random one by reference, which
 * stays valid for the rest of the run.
 */
#include "game/story/daily_tasks/tasks_for_daily_timer_tasks.h"

namespace bw {

const std::vector<TimerTask>& TasksForDailyTimerTasks::listOfAllTasks() {
    // Durations are in milliseconds, so 6 * kHour is 21,600,000.
    constexpr std::int64_t kHour = 3'600'000;
    // Cache of constant data.
    static const std::vector<TimerTask> goals = {TimerTask(DailyTimerTasksType::MergeItem, 300, 6 * kHour),
                                                 TimerTask(DailyTimerTasksType::CraftItem, 400, 9 * kHour),
                                                 TimerTask(DailyTimerTasksType::SpendEnergy, 300, 7 * kHour)};
    return goals;
}

const TimerTask& TasksForDailyTimerTasks::pick(engine::Random& random) {
    const std::vector<TimerTask>& goals = listOfAllTasks();
    // Passing the size as the end relies on range leaving it out: three goals give indexes 0 to 2.
    return goals[static_cast<std::size_t>(random.range(0, static_cast<int>(goals.size())))];
}

}  // namespace bw
