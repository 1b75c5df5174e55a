#pragma once

#include "shell/loading/legacy/loading_task.h"

namespace bw {

// Waits the given seconds of scaled frame time on the ticker, reporting the share passed, then reports 100 and
// calls back.
class WaitLoadingTask final : public LoadingTask {
public:
    explicit WaitLoadingTask(float seconds) : seconds_(seconds) {}

    void prepare() override {}
    bool isAsync() override { return true; }
    void start(CallbackPercents newPercents, CallbackVoid newCallback) override;
    // Fails with "Can't start sync async task".
    void startSync() override;

private:
    float seconds_;
};

}  // namespace bw
