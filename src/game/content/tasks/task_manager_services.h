#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/content/tasks/i_task.h"
#include "game/economy/analytics/economy_analytics.h"

namespace bw {

class ITaskController;

// What the task manager reaches above the task model: analytics of tasks, the active scene's toast and
// sounds, the town scene with its task-script player and task pop-up, and the holiday event's bought decors.
// The subsystems that own them install an implementation at start-up; until then tasks are reported nowhere,
// a toast only goes to the log, no script plays (every script answers no) and no holiday decor is bought.
class ITaskManagerServices {
public:
    using Done = std::function<void(bool played)>;

    virtual ~ITaskManagerServices() = default;

    virtual void logStartTask(const ITask& task, const std::optional<InGameEventInfo>& eventInfo) = 0;
    virtual void logFinishTask(const ITask& task, const std::optional<InGameEventInfo>& eventInfo) = 0;
    virtual void logCantFinishTask(const ITask& task, const std::optional<InGameEventInfo>& eventInfo) = 0;
    virtual void showToast(const std::string& text) = 0;
    virtual void playSound(const std::string& sound) = 0;
    // Plays the map task's script on the town map, opening the town scene first when needed. `done` hears yes
    // once the script ran to its end, no when no task-script player is present (it may answer at once).
    virtual void startTaskAnimation(const IMapTask& task, Done done) = 0;
    // The main story's custom task with that id; no at once when there is none or no player.
    virtual void startCustomTaskAnimation(const std::string& taskId, Done done) = 0;
    // Opens the task pop-up on the task when the active scene can show it.
    virtual void openTaskPopUp(const IMapTaskPtr& selectedTask) = 0;
    virtual bool isHolidayDecorPaid(const IMapTask& task, std::int32_t serverId) const = 0;
};

class TaskManagerServices {
public:
    // The installed services, or the quiet ones described above.
    static ITaskManagerServices& current();
    // Not owned. nullptr uninstalls.
    static void install(ITaskManagerServices* services);
    // False while current() answers with the stand-in.
    static bool isInstalled();
};

}  // namespace bw
