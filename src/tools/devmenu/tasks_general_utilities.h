#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/content/tasks/ser_all_tasks.h"
#include "game/content/worlds/completed_task.h"

namespace bw {

class WorldTaskController;

namespace engine {
class Random;
}

// The developer tools' view of story tasks: their display names, the completed-task records that put the map
// into the state after a task, and their approval on the game server.
struct TasksGeneralUtilities {
    // "Day <dayId>" for each day, in story order.
    static std::vector<std::string> getDayNames(const SerAllTasks& story);
    static std::vector<std::string> getTaskInternalNames(const SerTaskDay& day);
    // "Day <dayId>/[<taskId>] (<taskOrder>)" followed directly by the title when the task has one.
    static std::string getTaskInternalName(std::int32_t dayId, const SerTask& task);

    // The record of the task done: the last state change of its script decides the server id (a decor choice
    // of an ordinary task is drawn at random, a holiday task takes its last paid decor); a script that only
    // marks the task done gives the done id, one with neither 0.
    static CompletedTask getCompletedTask(const SerTask& task, engine::Random& random);
    // The records of every task the task depends on, directly or through others, in the order found; with
    // `includeLast` the task's own record comes last. Dependencies the story lacks are skipped.
    static std::vector<CompletedTask> getCompletedTasks(const SerAllTasks& story, const SerTask& task, bool includeLast,
                                                        engine::Random& random);
    // Every task of every day, in story order.
    static std::vector<CompletedTask> getAllCompletedTasks(const SerAllTasks& story, engine::Random& random);
    // The records of the tasks of those editor ids in the world's story; an id it lacks is logged and skipped.
    static std::vector<CompletedTask> getCompletedTasks(const WorldTaskController& world,
                                                        const std::vector<std::int32_t>& editorIds,
                                                        engine::Random& random);
    // The editor ids of the world's completed tasks, in stored order.
    static std::vector<std::int32_t> getCurrentCompletedTasksIds(const WorldTaskController& world);
    // One approval per record of a task not yet done, each applied to the local record at once and planned for
    // delivery, its coin price spent first as the game spends it; at the first price the coins held do not
    // cover, that task and the rest are logged and left unapproved (the game server refuses an unpaid task). The
    // world's tasks are the task manager's.
    static void saveTasksToBackend(const std::string& worldId, const std::vector<CompletedTask>& records);
    // The same with the tasks of the world's controller (none: the task manager's of the world id).
    static void saveTasksToBackend(const WorldTaskController* world, const std::string& worldId,
                                   const std::vector<CompletedTask>& records);
    // The id of the first day holding the task; 0 when none does.
    static std::int32_t getDayId(const SerAllTasks& story, const SerTask& task);
};

}  // namespace bw
