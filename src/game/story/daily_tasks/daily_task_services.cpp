/*
 * Gives the daily tasks one replaceable source of player numbers and holds the eligibility rule
 * built on it.
 */
#include "game/story/daily_tasks/daily_task_services.h"

#include "core/runtime/current_slot.h"

namespace bw {

namespace {

// Stands in while nothing is installed: 0 launches and 0 map tasks both fail isDailyTaskEligible,
// so callers need no check of their own.
class NoDailyTaskServices final : public IDailyTaskServices {
public:
    std::int32_t launchOnTheDevice() const override { return 0; }
    std::int32_t mainWorldDoneMapTasks() const override { return 0; }
    const AccumulatedUserInfo* accumulatedUserInfo() const override { return nullptr; }
    void logTaskUnlock(const ITask&, const InGameEventInfo&) override {}
};

using ServicesSlot = CurrentSlot<IDailyTaskServices, NoDailyTaskServices>;

}  // namespace

IDailyTaskServices& DailyTaskServices::current() {
    return ServicesSlot::current();
}

void DailyTaskServices::install(IDailyTaskServices* services) {
    ServicesSlot::install(services);
}

bool DailyTaskServices::isInstalled() {
    return ServicesSlot::installed() != nullptr;
}

// Both limits are inclusive and both must hold: launch 2 with 9 map tasks passes, launch 5 with 8
// does not.
bool isDailyTaskEligible(const IDailyTaskServices& services) {
    return services.launchOnTheDevice() >= SESSIONS_COUNT_FOR_DAILY_TASKS &&
           services.mainWorldDoneMapTasks() >= MIN_DONE_TASKS_COUNT;
}

}  // namespace bw
