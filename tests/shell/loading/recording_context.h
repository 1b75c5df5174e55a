#pragma once

#include <set>
#include <vector>

#include "shell/loading/i_loading_task_context.h"

namespace bw::test {

// A task context outside a runner: keeps every progress report and the requirements marked.
class RecordingContext final : public ILoadingTaskContext {
public:
    void setProgress(float percents) override { reports.push_back(percents); }
    void markAsDone(const LoadingRequirement& requirement) override { done.insert(requirement.id()); }
    bool isDone(const LoadingRequirement& requirement) const override { return done.contains(requirement.id()); }

    std::vector<float> reports;
    std::set<crypto::Guid> done;
};

}  // namespace bw::test
