/*
 * Supplies the daily tasks with game state through one adapter object that lives as long as the
 * process, since DailyTaskServices receives only its address. A development build can also append
 * two controller factories to the main world's extras. Those are appended, so a second call of
 * installDailyTasks would register both again.
 */
#include "app/composition/daily_tasks_install.h"

#include "config/dev_registrations.h"
#include "game/board/discovery/main_world_tasks.h"
#include "game/story/daily_tasks/daily_task_services.h"
#include "game/story/daily_tasks/daily_timer_tasks_controller.h"
#include "screens/story/tasks/task_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/session_manager.h"
#include "town/task_popup/daily/daily_task_pop_up_controller.h"
#include "town/task_popup/task_pop_up_analytics.h"

namespace bw {

namespace {

class GameDailyTaskServices final : public IDailyTaskServices {
public:
    std::int32_t launchOnTheDevice() const override { return SessionManager::getLaunchOnTheDevice(); }
    std::int32_t mainWorldDoneMapTasks() const override { return MainWorldTasks::current().doneTasks(); }
    const AccumulatedUserInfo* accumulatedUserInfo() const override {
        // Null has two causes, no analytics manager or a manager without user info yet, and
        // callers can't tell them apart.
        if (!AnalyticsManager::hasInstance()) return nullptr;
        const std::optional<AccumulatedUserInfo>& info = AnalyticsManager::Instance().userInfo();
        return info ? &*info : nullptr;
    }
    void logTaskUnlock(const ITask& task, const InGameEventInfo& eventInfo) override {
        TaskPopUpAnalytics::current().logTaskUnlock(task, eventInfo);
    }
};

}  // namespace

void installDailyTasks() {
    // Owned by the composition root for the process.
    static GameDailyTaskServices services;
    DailyTaskServices::install(&services);
#if BW_DEV_BUILD
    if (DevRegistrations::dailyTasks()) {
        // A factory is stored, not a controller, so each invocation yields a new object.
        TaskManager::mainWorldExtras().push_back([] { return std::make_shared<DailyTaskPopUpController>(); });
        TaskManager::mainWorldExtras().push_back([] { return std::make_shared<DailyTimerTasksController>(); });
    }
#endif
}

}  // namespace bw
