#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The travel event. So far only its start-up step.
class TravelWorldEventManager : public Manager<TravelWorldEventManager> {
public:
    void init() override {}
};

}  // namespace bw
