#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The demand of board items and the board-driven flash sale. So far only its start-up step.
class MergeDemandManager : public Manager<MergeDemandManager> {
public:
    void init() override {}
};

}  // namespace bw
