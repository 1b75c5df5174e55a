/*
 * Passes the task pop-up's open, close and unlock events to the static AnalyticsManager reports;
 * it holds no state of its own.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "services/analytics/analytics_manager.h"
#include "town/task_popup/task_pop_up_analytics.h"

namespace bw {

// The task pop-up's events, through the analytics vocabulary.
class TaskPopUpEvents final : public ITaskPopUpAnalytics {
public:
    void logOpen(std::size_t tasks, bool canDoTasks) override {
        // The report takes a 32-bit count, so the size is narrowed; it must fit in a signed 32-bit
        // integer.
        AnalyticsManager::logOpenTaskPopUp(static_cast<std::int32_t>(tasks), canDoTasks);
    }
    void logClose(std::size_t tasks, bool canDoTasks) override {
        AnalyticsManager::logCloseTaskPopUp(static_cast<std::int32_t>(tasks), canDoTasks);
    }
    void logTaskUnlock(const ITask& task, const std::optional<InGameEventInfo>& eventInfo) override {
        AnalyticsManager::logUnlockTask(task, eventInfo);
    }
};

}  // namespace bw
