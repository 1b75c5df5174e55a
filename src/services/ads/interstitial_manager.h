#pragma once

#include "core/runtime/manager.h"

namespace bw {

// The interstitial ads. So far only its start-up step; a re-login drops the instance and runs no hook.
class InterstitialManager : public Manager<InterstitialManager> {
public:
    void init() override {}
};

}  // namespace bw
