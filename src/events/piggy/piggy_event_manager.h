#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The piggy-bank event. So far only its start-up step; a re-login drops the instance and runs no hook.
class PiggyEventManager : public Manager<PiggyEventManager> {
public:
    void init() override {}
};

}  // namespace bw
