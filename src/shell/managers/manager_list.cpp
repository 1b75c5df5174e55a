/*
 * Keeps a start-up list as data and walks it in two ways: build() turns the entries into loading
 * tasks, while addStepIds() only collects step ids. Both go down into nested lists in the written
 * order, so the ids come out in the order in which the steps are built.
 */
#include "shell/managers/manager_list.h"

#include <utility>

#include "shell/loading/loading_task_v2.h"
#include "shell/managers/manager_steps.h"

namespace bw {

ManagerList::ManagerList(std::string taskId, std::vector<Task> tasks)
    : taskId_(std::move(taskId)), tasks_(std::move(tasks)) {}

// The nested list is shared and const, so copying a Task is cheap and no copy can change it.
ManagerList::Task::Task(ManagerList list) : list_(std::make_shared<const ManagerList>(std::move(list))) {}

ManagerList::Task ManagerList::step(std::string stepId) {
    Task task;
    task.stepId_ = std::move(stepId);
    return task;
}

ManagerList::Task ManagerList::own(OwnTasks make) {
    Task task;
    task.own_ = std::move(make);
    return task;
}

ILoadingTaskV2Ptr ManagerList::build() const {
    std::vector<ILoadingTaskV2Ptr> built;
    for (const Task& task : tasks_) {
        // The field that is set tells the kind of entry; one with neither a list nor a maker is a
        // step id.
        if (task.list_) {
            built.push_back(task.list_->build());
        } else if (task.own_) {
            // Added one by one and not as a nested list, so each counts as an entry of its own; an
            // empty result adds nothing.
            for (ILoadingTaskV2Ptr& own : task.own_()) built.push_back(std::move(own));
        } else {
            built.push_back(ManagerSteps::build(task.stepId_));
        }
    }
    return LoadingTaskV2::create(taskId_, built);
}

void ManagerList::addStepIds(std::vector<std::string>& ids) const {
    for (const Task& task : tasks_) {
        if (task.list_) {
            task.list_->addStepIds(ids);
        } else if (!task.own_) {
            ids.push_back(task.stepId_);
        }
    }
}

}  // namespace bw
