#pragma once

#include "core/runtime/manager.h"
#include "platform/engine/routine.h"

namespace bw {

// The game's analytics counters and events. So far it counts and sends nothing.
class AnalyticsManager : public AsyncManager<AnalyticsManager> {
public:
    engine::Routine init() override { co_return; }

    // Replaces the accumulated counters with an empty record.
    void reset() {}
    void logSocialLogIn() {}
};

}  // namespace bw
