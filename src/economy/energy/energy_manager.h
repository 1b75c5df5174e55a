#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The player's energy. So far only its start-up step.
class EnergyManager : public Manager<EnergyManager> {
public:
    void init() override {}
};

}  // namespace bw
