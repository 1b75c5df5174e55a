/*
 * Collects children with raw weights and turns these into fractions when the list executes. The
 * children must therefore be read after execute, since getChildTasks copies whatever weights are
 * stored at that moment.
 */
#include "shell/loading/loading_task_list_v2.h"

namespace bw {

LoadingTaskListV2::LoadingTaskListV2(std::string taskId) : taskId_(std::move(taskId)) {}

void LoadingTaskListV2::addTask(ILoadingTaskV2Ptr task, int time) {
    tasks_.push_back(ChildLoadingTaskV2{std::move(task), static_cast<float>(time)});
    totalPercents_ += static_cast<float>(time);
}

void LoadingTaskListV2::addTasks(const std::vector<ILoadingTaskV2Ptr>& tasks) {
    for (const ILoadingTaskV2Ptr& task : tasks) addTask(task, 1);
}

async::Task<> LoadingTaskListV2::execute(ILoadingTaskContext& /*context*/) {
    if (totalPercents_ > 0.0f) {
        // Weights 10, 89 and 1 sum to 100 and become 0.1, 0.89 and 0.01.
        for (ChildLoadingTaskV2& child : tasks_) child.taskPercents /= totalPercents_;
    }
    return async::Task<>::completed();
}

std::optional<std::vector<ChildLoadingTaskV2>> LoadingTaskListV2::getChildTasks() const {
    if (tasks_.empty()) return std::nullopt;
    return tasks_;
}

}  // namespace bw
