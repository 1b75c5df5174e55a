#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The day's offers of the store. So far only its start-up step.
class DailyDealsManager : public Manager<DailyDealsManager> {
public:
    void init() override {}
};

}  // namespace bw
