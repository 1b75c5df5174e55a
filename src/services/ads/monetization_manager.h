#pragma once

#include "core/runtime/manager.h"
#include "platform/engine/routine.h"

namespace bw {

// The player segments and the monetization policy. So far only its start-up routine.
class MonetizationManager : public AsyncManager<MonetizationManager> {
public:
    engine::Routine init() override { co_return; }
};

}  // namespace bw
