/*
 * Serves the shipped feature switches, which a scoped object can replace in development builds.
 */
#include "shell/config/game_features.h"

namespace bw {

namespace {

constexpr FeatureSwitches shippedSwitches{};

#if BW_DEV_BUILD
const FeatureSwitches* overridden = nullptr;
#endif

}  // namespace

const FeatureSwitches& GameFeatures::current() {
#if BW_DEV_BUILD
    if (overridden) return *overridden;
#endif
    return shippedSwitches;
}

#if BW_DEV_BUILD
ScopedFeatureSwitches::ScopedFeatureSwitches(const FeatureSwitches& switches)
    : previous_(overridden), switches_(switches) {
    overridden = &switches_;
}

ScopedFeatureSwitches::~ScopedFeatureSwitches() {
    // Nested overrides must end in reverse order, since each one restores the pointer it found.
    overridden = previous_;
}
#endif

}  // namespace bw
