/*
 * Implements the timing rule between interstitials and the shared default policy that applies it.
 */
#include "services/ads/interstitial_policies.h"

#include <algorithm>

#include "core/time/time_utils_ms.h"
#include "services/ads/interstitial_viewer.h"

namespace bw {

bool TimeSinceLastAdInterstitialPolicy::canShow(InterstitialPlacement /*placement*/) const {
    // Strict comparison: with the default 300000 ms, a gap of exactly 300000 refuses and 300001
    // allows. The placement plays no part.
    return TimeUtilsMS::DeviceNow() - InterstitialViewer::lastInterstitialTimeMs() > minTimeBetweenMs_;
}

bool AnyConditionInterstitialPolicy::canShow(InterstitialPlacement placement) const {
    // Stops at the first policy that allows, so later ones may not be asked.
    return std::any_of(policies_.begin(), policies_.end(),
                       [placement](const auto& policy) { return policy->canShow(placement); });
}

IInterstitialPolicy& InterstitialPolicies::getPolicy() {
    static const std::unique_ptr<IInterstitialPolicy> lastPolicy = createPolicy();  // Made once per process.
    return *lastPolicy;
}

std::unique_ptr<IInterstitialPolicy> InterstitialPolicies::createPolicy() {
    // The default is chosen here; getPolicy keeps the first result, so later calls to this method
    // do not alter it.
    return std::make_unique<TimeSinceLastAdInterstitialPolicy>(MIN_TIME_BETWEEN_MS);
}

}  // namespace bw
