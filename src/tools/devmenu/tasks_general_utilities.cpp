#include "tools/devmenu/tasks_general_utilities.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <set>

#include "game/content/worlds/approve_task_action.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "record/pending/api_pending_actions.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"

namespace bw {

std::vector<std::string> TasksGeneralUtilities::getDayNames(const SerAllTasks& story) {
    std::vector<std::string> names;
    for (const SerTaskDayPtr& day : story.days) names.push_back(fmt::format("Day {}", day->dayId));
    return names;
}

std::vector<std::string> TasksGeneralUtilities::getTaskInternalNames(const SerTaskDay& day) {
    std::vector<std::string> names;
    for (const SerTaskPtr& task : day.tasks) names.push_back(getTaskInternalName(day.dayId, *task));
    return names;
}

std::string TasksGeneralUtilities::getTaskInternalName(std::int32_t dayId, const SerTask& task) {
    return fmt::format("Day {0}/[", dayId) + task.taskId() + fmt::format("] ({0})", task.taskOrder()) + task.title();
}

CompletedTask TasksGeneralUtilities::getCompletedTask(const SerTask& task, engine::Random& random) {
    CompletedTask record(task.tasksEditorId(), 0);
    for (auto step = task.actions.rbegin(); step != task.actions.rend(); ++step) {
        if (step->type == TaskActionType::MarkTaskDone) {
            record.serverId = SerTask::ServerId_Done;
            continue;
        }
        if (step->type == TaskActionType::ChangeState) {
            record.serverId = step->valInt1;
            break;
        }
        if (step->type == TaskActionType::ChangeStateChoose) {
            if (TaskManager::isHolidayTask(task)) {
                record.serverId = task.paidDecorOrder->back();
            } else {
                const int drawn = random.range(0, 3);
                record.serverId = drawn == 0 ? step->valInt3 : drawn == 1 ? step->valInt1 : step->valInt2;
            }
            break;
        }
    }
    return record;
}

std::vector<CompletedTask> TasksGeneralUtilities::getCompletedTasks(const SerAllTasks& story, const SerTask& task,
                                                                    bool includeLast, engine::Random& random) {
    std::vector<const SerTask*> stack{&task};
    std::set<std::int32_t> visited;
    std::vector<const SerTask*> found;
    std::set<std::int32_t> foundIds;
    while (!stack.empty()) {
        const SerTask* current = stack.back();
        stack.pop_back();
        if (!visited.insert(current->tasksEditorId()).second) continue;
        if (!current->dependencies) continue;
        for (const std::int32_t dependency : *current->dependencies) {
            const SerTaskPtr required = story.getTaskById(dependency);
            if (!required) continue;
            if (foundIds.insert(dependency).second) found.push_back(required.get());
            stack.push_back(required.get());
        }
    }
    std::vector<CompletedTask> records;
    for (const SerTask* required : found) records.push_back(getCompletedTask(*required, random));
    if (includeLast) records.push_back(getCompletedTask(task, random));
    return records;
}

std::vector<CompletedTask> TasksGeneralUtilities::getAllCompletedTasks(const SerAllTasks& story,
                                                                       engine::Random& random) {
    std::vector<CompletedTask> records;
    for (const SerTaskDayPtr& day : story.days) {
        for (const SerTaskPtr& task : day->tasks) records.push_back(getCompletedTask(*task, random));
    }
    return records;
}

std::vector<CompletedTask> TasksGeneralUtilities::getCompletedTasks(const WorldTaskController& world,
                                                                    const std::vector<std::int32_t>& editorIds,
                                                                    engine::Random& random) {
    std::vector<CompletedTask> records;
    for (const std::int32_t id : editorIds) {
        const SerTaskPtr task = world.getTaskById(id);
        if (!task) {
            engine::Log::error(fmt::format("Missing task {0}", id));
            continue;
        }
        records.push_back(getCompletedTask(*task, random));
    }
    return records;
}

std::vector<std::int32_t> TasksGeneralUtilities::getCurrentCompletedTasksIds(const WorldTaskController& world) {
    std::vector<std::int32_t> ids;
    for (const CompletedTask& done : world.world().completedTasks()) ids.push_back(done.taskId);
    return ids;
}

void TasksGeneralUtilities::saveTasksToBackend(const std::string& worldId, const std::vector<CompletedTask>& records) {
    for (const CompletedTask& record : records) {
        ApiPendingActions::Instance().addAction(
            std::make_shared<ApproveTaskAction>(worldId, record.taskId, record.serverId, false),
            PendingActionMode::SaveImmediately);
    }
}

std::int32_t TasksGeneralUtilities::getDayId(const SerAllTasks& story, const SerTask& task) {
    for (const SerTaskDayPtr& day : story.days) {
        for (const SerTaskPtr& candidate : day->tasks) {
            if (candidate->taskId() == task.taskId()) return day->dayId;
        }
    }
    return 0;
}

}  // namespace bw
