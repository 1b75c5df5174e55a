#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "shell/loading/legacy/loading_task.h"

namespace bw {

// Runs the routine of its work (taskRoutine) as a nested routine, then reports 100 and calls back. The routine
// runs on the host component while that is alive, otherwise on the ticker.
class LoadingTaskRoutine : public LoadingTask, public std::enable_shared_from_this<LoadingTaskRoutine> {
public:
    explicit LoadingTaskRoutine(engine::Component* host);

    void prepare() override {}
    bool isAsync() override { return true; }
    void start(CallbackPercents newPercents, CallbackVoid newCallback) override;
    // Fails with "You can't start async task in sync mode".
    void startSync() override;

protected:
    // The work; this base has none and takes one frame.
    virtual engine::Routine taskRoutine(CallbackPercents percents);

private:
    static engine::Routine run(std::shared_ptr<LoadingTaskRoutine> self, CallbackPercents percents,
                               CallbackVoid callback);

    engine::Ref<engine::Component> host_;
};

}  // namespace bw
