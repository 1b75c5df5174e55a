#pragma once

#include "shell/loading/i_loading_task_v2.h"

namespace bw {

// Ends once the requirement is done in its own run: checked at once, then once per frame, without a time-out.
class LoadingTaskRequirementTask final : public ILoadingTaskV2 {
public:
    explicit LoadingTaskRequirementTask(LoadingRequirement requirement);

    // "+++ [WaitFor.<name>]"
    std::string taskId() const override;
    async::Task<> execute(ILoadingTaskContext& context) override;
    LoadingTaskExecutionMode mode() const override { return LoadingTaskExecutionMode::Sequential; }
    std::optional<std::vector<ChildLoadingTaskV2>> getChildTasks() const override { return std::nullopt; }

private:
    LoadingRequirement requirement_;
};

}  // namespace bw
