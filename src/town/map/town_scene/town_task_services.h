#pragma once

#include "game/content/tasks/task_manager_services.h"

namespace bw {

// The task manager's reach into the screens: toasts on the active scene, the task pop-up on a scene that
// hosts it, and the task scripts on the town's script player; away from the town the town opens first. Without
// a town or its script player a map task is approved at once with its done state.
class TownTaskServices final : public ITaskManagerServices {
public:
    // Installs one instance for the process.
    static void install();

    void logStartTask(const ITask& task, const std::optional<InGameEventInfo>& eventInfo) override;
    void logFinishTask(const ITask& task, const std::optional<InGameEventInfo>& eventInfo) override;
    void logCantFinishTask(const ITask& task, const std::optional<InGameEventInfo>& eventInfo) override;
    void showToast(const std::string& text) override;
    void playSound(const std::string& sound) override;
    void startTaskAnimation(const IMapTask& task, Done done) override;
    void startCustomTaskAnimation(const std::string& taskId, Done done) override;
    void openTaskPopUp(const IMapTaskPtr& selectedTask) override;
    bool isHolidayDecorPaid(const IMapTask& task, std::int32_t serverId) const override;
};

}  // namespace bw
