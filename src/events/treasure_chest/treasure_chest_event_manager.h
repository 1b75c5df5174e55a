#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The treasure-chest event. So far only its single instance, which a re-login drops.
class TreasureChestEventManager : public ManagerInstance<TreasureChestEventManager> {
public:
    static void relogin() { dropInstance(); }
};

}  // namespace bw
