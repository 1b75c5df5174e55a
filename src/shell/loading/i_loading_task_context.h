#pragma once

#include "shell/loading/loading_requirement.h"

namespace bw {

// What a running loading task is given: its own progress and the requirements of its run.
class ILoadingTaskContext {
public:
    virtual ~ILoadingTaskContext() = default;

    // The task's own progress, 0 to 1; each report replaces the previous one.
    virtual void setProgress(float percents) = 0;
    virtual void markAsDone(const LoadingRequirement& requirement) = 0;
    virtual bool isDone(const LoadingRequirement& requirement) const = 0;
};

}  // namespace bw
