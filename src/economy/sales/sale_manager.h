#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The sale engine. So far only its start-up step; a re-login drops the instance and runs no hook.
class SaleManager : public Manager<SaleManager> {
public:
    void init() override {}
};

}  // namespace bw
