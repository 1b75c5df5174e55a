#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The achievements. So far only its single instance, which a re-login drops.
class AchievementsManager : public ManagerInstance<AchievementsManager> {
public:
    static void relogin() { dropInstance(); }
};

}  // namespace bw
