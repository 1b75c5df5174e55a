#pragma once

#include "core/runtime/manager.h"
#include "platform/engine/routine.h"

namespace bw {

// The friend requests. So far only its start-up routine.
class RequestsManager : public AsyncManager<RequestsManager> {
public:
    engine::Routine init() override { co_return; }
};

}  // namespace bw
