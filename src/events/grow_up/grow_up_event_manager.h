#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The grow-up event. So far only its single instance, which a re-login drops.
class GrowUpEventManager : public ManagerInstance<GrowUpEventManager> {
public:
    static void relogin() { dropInstance(); }
};

}  // namespace bw
