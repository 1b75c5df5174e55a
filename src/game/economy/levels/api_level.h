#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The level calls of the game server; its start-up step does nothing.
class ApiLevel : public Manager<ApiLevel> {
public:
    void init() override {}
};

}  // namespace bw
