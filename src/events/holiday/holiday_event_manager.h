#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The holiday event. So far only its single instance, which a re-login drops.
class HolidayEventManager : public ManagerInstance<HolidayEventManager> {
public:
    static void relogin() { dropInstance(); }
};

}  // namespace bw
