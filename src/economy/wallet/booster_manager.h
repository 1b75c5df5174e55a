#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The boosters of the board. So far only its start-up step.
class BoosterManager : public Manager<BoosterManager> {
public:
    void init() override {}
};

}  // namespace bw
