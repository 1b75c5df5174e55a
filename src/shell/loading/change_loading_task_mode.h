#pragma once

#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// A node that does nothing itself and holds its task, under a Switcher that gives the task another mode, as its
// only child. Forking a task this way also forks it when it is the root of a run.
class ChangeLoadingTaskMode final : public ILoadingTaskV2 {
public:
    // Runs the inner task in place under a mode of its own; the mode takes effect where the Switcher is a child.
    class Switcher final : public ILoadingTaskV2 {
    public:
        Switcher(ILoadingTaskV2Ptr mainTask, LoadingTaskExecutionMode mode);

        std::string taskId() const override { return mainTask_->taskId(); }
        async::Task<> execute(ILoadingTaskContext& context) override { return mainTask_->execute(context); }
        LoadingTaskExecutionMode mode() const override { return mode_; }
        std::optional<std::vector<ChildLoadingTaskV2>> getChildTasks() const override {
            return mainTask_->getChildTasks();
        }

    private:
        ILoadingTaskV2Ptr mainTask_;
        LoadingTaskExecutionMode mode_;
    };

    ChangeLoadingTaskMode(ILoadingTaskV2Ptr mainTask, LoadingTaskExecutionMode newMode);

    // "*** <mode>/<inner task id>"
    std::string taskId() const override;
    async::Task<> execute(ILoadingTaskContext& context) override;
    LoadingTaskExecutionMode mode() const override { return LoadingTaskExecutionMode::Sequential; }
    std::optional<std::vector<ChildLoadingTaskV2>> getChildTasks() const override;

private:
    std::shared_ptr<Switcher> mainTask_;
};

}  // namespace bw
