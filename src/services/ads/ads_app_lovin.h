#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json/json_object.h"

namespace bw {

// The ad network's configuration, sent as the arguments of the ad plug-in's "init".
class AdsAppLovin {
public:
    static constexpr std::string_view SDK_ID_KEY = "id";
    static constexpr std::string_view REWARDED_UNIT_KEY = "rewardedUnit";
    static constexpr std::string_view INTERSTITIAL_UNIT_KEY = "interstitialUnit";
    static constexpr std::string_view PRIVACY_POLICY_KEY = "privacyPolicy";
    static constexpr std::string_view TERMS_OF_SERVICE_KEY = "termsOfService";

    // {"id", "rewardedUnit" and "interstitialUnit" (each only when not empty), "provider": "applovin",
    // "privacyPolicy", "termsOfService" (null when not given)}.
    static JSONObject create(const std::string& sdkKey, const std::string& rewardedUnit,
                             const std::string& interstitialUnit, const std::optional<std::string>& privacyPolicyUrl,
                             const std::optional<std::string>& termsOfServiceUrl);
    // {"id": networkId} alone.
    static JSONObject createConfigForNetworkId(const std::string& networkId);
};

}  // namespace bw
