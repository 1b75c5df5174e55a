#pragma once

#include <memory>

#include "core/runtime/manager.h"
#include "platform/async/task.h"
#include "shell/managers/tessel_features.h"

namespace bw {

// The framework's per-player counter store. So far it stores nothing.
class TesselAnalytics : public Manager<TesselAnalytics> {
public:
    void init() override {}
    // Loads the counter store of the game api's player.
    async::Task<> init(std::shared_ptr<ITesselGameApi> /*gameApi*/) { co_return; }
};

}  // namespace bw
