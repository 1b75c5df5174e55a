#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The board events. So far only its start-up step.
class MergeEventsManager : public Manager<MergeEventsManager> {
public:
    void init() override {}
};

}  // namespace bw
