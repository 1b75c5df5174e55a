#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The table of discovered items. So far only its start-up step.
class DiscoveriesManager : public Manager<DiscoveriesManager> {
public:
    void init() override {}
};

}  // namespace bw
