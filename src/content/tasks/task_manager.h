#pragma once

#include "core/runtime/manager.h"
#include "platform/engine/routine.h"

namespace bw {

// The story tasks of every world. So far only its start-up routine.
class TaskManager : public AsyncManager<TaskManager> {
public:
    engine::Routine init() override { co_return; }
};

}  // namespace bw
