/*
 * Plain value structs that carry the settings of outside services to the code that sets them up.
 * They hold no logic and check nothing, so whoever fills them answers for the contents.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bw {

// What the ad subsystem builds its ad-network configuration from.
struct RewardedAdsSettings {
    std::string sdkKey;
    std::string rewardedAdUnitId;
    // An empty optional means there is none, which differs from an empty string.
    std::optional<std::string> interstitialAdUnitId;
    std::string privacyPolicyUrl;
    std::optional<std::string> termsOfServiceUrl;
};

// One attribution event and its token.
struct AdjustEventToken {
    std::string eventName;
    std::string token;
};

struct AdjustSettings {
    bool isDebug = false;
    std::string appToken;
    // A plain list, so nothing here keeps event names unique.
    std::vector<AdjustEventToken> events;
};

// Carries both keys side by side; the struct itself does not choose between them.
struct DeltaDnaSettings {
    std::string developmentKey;
    std::string productionKey;
    std::string collectUrl;
    std::string engageUrl;
    bool isDebug = false;
    bool debugOutput = false;
};

struct ZendeskSettings {
    std::string zendeskUrl;
    std::string appId;
    std::string clientId;
    std::int64_t idField = 0;
};

}  // namespace bw
