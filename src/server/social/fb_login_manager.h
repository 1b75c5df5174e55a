#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The Facebook log-in's manager; its single instance is dropped at re-login. The social log-in fills it in.
class FBLoginManager : public ManagerInstance<FBLoginManager> {
public:
    static void relogin() { dropInstance(); }
};

}  // namespace bw
