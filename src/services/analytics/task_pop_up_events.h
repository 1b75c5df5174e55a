#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "services/analytics/analytics_manager.h"
#include "town/task_popup/task_pop_up_analytics.h"

namespace bw {

// The task pop-up's events, through the analytics manager's log.
class TaskPopUpEvents final : public ITaskPopUpAnalytics {
public:
    void logOpen(std::size_t tasks, bool canDoTasks) override { logListed("Open Task PopUp", tasks, canDoTasks); }
    void logClose(std::size_t tasks, bool canDoTasks) override { logListed("Close Task PopUp", tasks, canDoTasks); }
    void logTaskUnlock(const ITask& task, const std::optional<InGameEventInfo>& eventInfo) override {
        JSONObject params;
        params.set("task", task.taskId());
        if (eventInfo) params.set("event", eventInfo->id);
        AnalyticsManager::logEvent("task_unlock", params);
    }

private:
    static void logListed(const std::string& name, std::size_t tasks, bool canDoTasks) {
        JSONObject params;
        params.set("tasks", static_cast<std::int32_t>(tasks));
        params.set("canDoTasks", canDoTasks);
        AnalyticsManager::logEvent(name, params);
    }
};

}  // namespace bw
