/*
 * Wraps the task manager's services so that starting, finishing or failing to finish a task is
 * also reported to analytics. Each of those three calls goes to the wrapped services first and
 * then to AnalyticsManager; the remaining calls are passed on unchanged.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/content/tasks/task_manager_services.h"
#include "services/analytics/analytics_manager.h"

namespace bw {

// The task manager's services with the tasks' analytics reports added: everything else goes to the services
// it wraps, which must outlive it.
class TaskEvents final : public ITaskManagerServices {
public:
    explicit TaskEvents(ITaskManagerServices& inner) : inner_(inner) {}

    void logStartTask(const ITask& task, const std::optional<InGameEventInfo>& eventInfo) override {
        // The wrapped services run first, so if they throw, the analytics report is not made.
        inner_.logStartTask(task, eventInfo);
        // The event info goes only to the wrapped services; this report takes just the task.
        AnalyticsManager::logStartTask(task);
    }
    void logFinishTask(const ITask& task, const std::optional<InGameEventInfo>& eventInfo) override {
        inner_.logFinishTask(task, eventInfo);
        AnalyticsManager::logFinishTask(task, eventInfo);
    }
    void logCantFinishTask(const ITask& task, const std::optional<InGameEventInfo>& eventInfo) override {
        inner_.logCantFinishTask(task, eventInfo);
        // The opposite of the start report: it gets the event info but not the task.
        AnalyticsManager::logCantFinishTask(eventInfo);
    }
    void showToast(const std::string& text) override { inner_.showToast(text); }
    void playSound(const std::string& sound) override { inner_.playSound(sound); }
    void startTaskAnimation(const IMapTask& task, Done done) override {
        // The callback is moved on and not called here, so completion is entirely up to the
        // wrapped services.
        inner_.startTaskAnimation(task, std::move(done));
    }
    void startCustomTaskAnimation(const std::string& taskId, Done done) override {
        inner_.startCustomTaskAnimation(taskId, std::move(done));
    }
    void openTaskPopUp(const IMapTaskPtr& selectedTask) override { inner_.openTaskPopUp(selectedTask); }
    bool isHolidayDecorPaid(const IMapTask& task, std::int32_t serverId) const override {
        return inner_.isHolidayDecorPaid(task, serverId);
    }

private:
    ITaskManagerServices& inner_;
};

}  // namespace bw
