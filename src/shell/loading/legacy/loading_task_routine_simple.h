#pragma once

#include "shell/loading/legacy/loading_task_routine.h"

namespace bw {

// A routine task around a routine body.
class LoadingTaskRoutineSimple final : public LoadingTaskRoutine {
public:
    using PercentsRoutine = std::function<engine::Routine(CallbackPercents)>;
    using SimpleRoutine = std::function<engine::Routine()>;

    LoadingTaskRoutineSimple(PercentsRoutine routine, engine::Component* host);

    // Runs on the ticker; the routine does not report progress.
    static LoadingTaskPtr create(SimpleRoutine routine);
    // Runs on the ticker and waits one frame.
    static LoadingTaskPtr createSkipFrame();

protected:
    engine::Routine taskRoutine(CallbackPercents percents) override;

private:
    PercentsRoutine routine_;
};

}  // namespace bw
