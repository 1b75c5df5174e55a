#include "shell/managers/manager_steps.h"

#include <optional>
#include <vector>

#include "platform/async/fire_and_forget.h"
#include "platform/engine/log.h"
#include "shell/managers/manager_table.h"

namespace bw {

namespace {

// A provided step whose own work may fail without ending the list it stands in: the failure is logged and the
// step counts as done. Its children, if any, run as the runner runs them.
class ContainedStep final : public ILoadingTaskV2 {
public:
    explicit ContainedStep(ILoadingTaskV2Ptr step) : step_(std::move(step)) {}

    std::string taskId() const override { return step_->taskId(); }
    async::Task<> execute(ILoadingTaskContext& context) override { return contained(step_, context); }
    LoadingTaskExecutionMode mode() const override { return step_->mode(); }
    std::optional<std::vector<ChildLoadingTaskV2>> getChildTasks() const override { return step_->getChildTasks(); }

private:
    static async::Task<> contained(ILoadingTaskV2Ptr step, ILoadingTaskContext& context) {
        try {
            auto executing = step->execute(context);
            co_await executing;
        } catch (...) {
            engine::Log::exception("[ManagerLoading] " + step->taskId() +
                                   " failed: " + async::describeException(std::current_exception()));
        }
    }

    ILoadingTaskV2Ptr step_;
};

}  // namespace

ILoadingTaskV2Ptr ManagerSteps::build(const std::string& stepId) {
    const Factory factory = ManagerTable::current().step(stepId);
    if (!factory) {
        engine::Log::error("[ManagerLoading] No step " + stepId + " is provided");
        return LoadingTaskV2::createFromCallback(stepId, [] {});
    }
    try {
        return std::make_shared<ContainedStep>(factory());
    } catch (...) {
        engine::Log::exception("[ManagerLoading] " + stepId +
                               " could not be built: " + async::describeException(std::current_exception()));
        return LoadingTaskV2::createFromCallback(stepId, [] {});
    }
}

}  // namespace bw
