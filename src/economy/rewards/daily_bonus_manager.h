#pragma once

#include "core/runtime/manager.h"
#include "core/time/backend_time.h"

namespace bw {

// The daily bonus. So far only its start-up step and the time of its last use.
class DailyBonusManager : public Manager<DailyBonusManager> {
public:
    void init() override {}

    // The server time at which the daily bonus was last used; unknown while the daily bonus is not kept.
    BackendTime dailyBonusTimeUsage() const { return BackendTime::Unknown(); }
};

}  // namespace bw
