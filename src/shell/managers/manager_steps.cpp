#include "shell/managers/manager_steps.h"

#include <map>
#include <optional>
#include <vector>

#include "platform/async/fire_and_forget.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

std::map<std::string, ManagerSteps::Factory, std::less<>>& factories() {
    // Slot: filled when the game is installed.
    static std::map<std::string, ManagerSteps::Factory, std::less<>> provided;
    return provided;
}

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

void ManagerSteps::provide(std::string stepId, Factory factory) {
    factories()[std::move(stepId)] = std::move(factory);
}

bool ManagerSteps::isProvided(std::string_view stepId) {
    return factories().find(stepId) != factories().end();
}

ILoadingTaskV2Ptr ManagerSteps::build(const std::string& stepId) {
    const auto found = factories().find(stepId);
    if (found == factories().end()) {
        engine::Log::error("[ManagerLoading] No step " + stepId + " is provided");
        return LoadingTaskV2::createFromCallback(stepId, [] {});
    }
    try {
        return std::make_shared<ContainedStep>(found->second());
    } catch (...) {
        engine::Log::exception("[ManagerLoading] " + stepId +
                               " could not be built: " + async::describeException(std::current_exception()));
        return LoadingTaskV2::createFromCallback(stepId, [] {});
    }
}

void ManagerSteps::clear() {
    factories().clear();
}

}  // namespace bw
