#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// A list of the managers' start-up as it is written: its tasks in order, each a provided step by id
// (ManagerSteps::build), tasks of the list's own or a list within it. It is built into loading tasks when the
// start-up runs it; the ids of the provided steps it holds are read from it without building anything.
class ManagerList {
public:
    class Task;
    // Tasks of the list's own, made when the list is built: none, one or several.
    using OwnTasks = std::function<std::vector<ILoadingTaskV2Ptr>()>;

    ManagerList(std::string taskId, std::vector<Task> tasks);

    static Task step(std::string stepId);
    static Task own(OwnTasks make);

    // The list `taskId` with each of its tasks built now, in order, weight 1 each.
    ILoadingTaskV2Ptr build() const;
    // The ids of its provided steps, those of the lists within it included, in order, appended to `ids`.
    void addStepIds(std::vector<std::string>& ids) const;

private:
    std::string taskId_;
    std::vector<Task> tasks_;
};

class ManagerList::Task {
public:
    // A list within a list.
    Task(ManagerList list);

private:
    friend class ManagerList;
    Task() = default;

    std::string stepId_;
    OwnTasks own_;
    std::shared_ptr<const ManagerList> list_;
};

}  // namespace bw
