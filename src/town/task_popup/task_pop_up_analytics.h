#pragma once

#include <cstddef>
#include <optional>

#include "game/content/tasks/i_task.h"
#include "game/economy/analytics/economy_analytics.h"

namespace bw {

// The task pop-up's analytics events. The analytics services install theirs at start-up; until then the
// events go nowhere.
class ITaskPopUpAnalytics {
public:
    virtual ~ITaskPopUpAnalytics() = default;
    // "Open Task PopUp" and "Close Task PopUp" with the number of listed tasks and whether one can be finished.
    virtual void logOpen(std::size_t tasks, bool canDoTasks) = 0;
    virtual void logClose(std::size_t tasks, bool canDoTasks) = 0;
    // "task_unlock": the task is listed for the first time.
    virtual void logTaskUnlock(const ITask& task, const std::optional<InGameEventInfo>& eventInfo) = 0;
};

class TaskPopUpAnalytics {
public:
    static ITaskPopUpAnalytics& current();
    // Not owned. nullptr uninstalls.
    static void install(ITaskPopUpAnalytics* analytics);
    // False while current() answers with the stand-in.
    static bool isInstalled();
};

}  // namespace bw
