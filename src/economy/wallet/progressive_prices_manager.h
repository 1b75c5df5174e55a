#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The prices that rise with each purchase. So far only its start-up step.
class ProgressivePricesManager : public Manager<ProgressivePricesManager> {
public:
    void init() override {}
};

}  // namespace bw
