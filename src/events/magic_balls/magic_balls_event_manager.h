#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The magic-balls league event. So far only its single instance, which a re-login drops.
class MagicBallsEventManager : public ManagerInstance<MagicBallsEventManager> {
public:
    static void relogin() { dropInstance(); }
};

}  // namespace bw
