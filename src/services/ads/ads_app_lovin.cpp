/*
 * Builds the JSON configuration for the ad plug-in, starting from the id-only object and adding
 * the ad units, provider and legal links.
 */
#include "services/ads/ads_app_lovin.h"

namespace bw {

JSONObject AdsAppLovin::create(const std::string& sdkKey, const std::string& rewardedUnit,
                               const std::string& interstitialUnit, const std::optional<std::string>& privacyPolicyUrl,
                               const std::optional<std::string>& termsOfServiceUrl) {
    JSONObject config = createConfigForNetworkId(sdkKey);
    // An empty unit leaves its key out altogether, so the receiver sees an absent key rather than
    // an empty string. The id, by contrast, is written even when empty.
    if (!rewardedUnit.empty()) config.set(REWARDED_UNIT_KEY, rewardedUnit);
    if (!interstitialUnit.empty()) config.set(INTERSTITIAL_UNIT_KEY, interstitialUnit);
    config.set("provider", "applovin");
    // Both keys are always written: JSON null when not given.
    config.set(PRIVACY_POLICY_KEY, privacyPolicyUrl);
    config.set(TERMS_OF_SERVICE_KEY, termsOfServiceUrl);
    return config;
}

JSONObject AdsAppLovin::createConfigForNetworkId(const std::string& networkId) {
    JSONObject config;
    config.set(SDK_ID_KEY, networkId);
    return config;
}

}  // namespace bw
