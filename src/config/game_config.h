#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/application_package.h"
#include "config/backend_config.h"
#include "config/service_settings.h"
#include "core/storage/key_value_reader.h"

namespace bw {

// The build settings. Secrets, addresses and outside services' ids come from the settings files (engine::Settings)
// and are never logged; every read builds a fresh value.
class GameConfig {
public:
    // The product key, also the preferences prefix.
    static constexpr std::string_view GameId = "bellwick";

    // The attribution events the analytics subsystem reports.
    struct AdjustEvents {
        static constexpr std::string_view DAY3_RETENTION = "adjust:Day3.Retention";
        static constexpr std::string_view DAY7_RETENTION = "adjust:Day7.Retention";
        static constexpr std::string_view TASK_5 = "adjust:Task5";
        static constexpr std::string_view TASK_10 = "adjust:Task10";
        static constexpr std::string_view TASK_15 = "adjust:Task15";
        static constexpr std::string_view TASK_20 = "adjust:Task20";
        static constexpr std::string_view TASK_50 = "adjust:Task50";
        static constexpr std::string_view REWARDED_X5 = "adjust:Rewarded5";
        static constexpr std::string_view REWARDED_X15 = "adjust:Rewarded15";
        static constexpr std::string_view PURCHASE_FAILED = "adjust:PurchaseFailed";
        static constexpr std::string_view SPEEDUP_3 = "adjust:SpeedUp3";
        static constexpr std::string_view SPEEDUP_4 = "adjust:SpeedUp4";
        static constexpr std::string_view SPEEDUP_5 = "adjust:SpeedUp5";
        static constexpr std::string_view SPEEDUP_6 = "adjust:SpeedUp6";
        static constexpr std::string_view ENERGY_140 = "adjust:Energy140";
        static constexpr std::string_view ENERGY_220 = "adjust:Energy220";
        static constexpr std::string_view ENERGY_340 = "adjust:Energy340";
        static constexpr std::string_view ENERGY_580 = "adjust:Energy580";
    };

    // The game server and body pass phrase; none (logged) when the address is not allowed or no pass phrase is
    // set. A change of the developer switch takes effect where the game-server client is made again.
    static std::optional<BackendConfig> NewBackendConfig();
    // Replaces the game-server address of this build's settings ("server.url" in development builds,
    // "server.productionUrl" in release builds) for the rest of the process: the program's --server-url.
    static void setServerUrl(std::string_view url);
    // The application's version, at most its first 8 characters.
    static std::string GameVersion();
    static ApplicationPackage PackageId();
    static std::string PrivacyPolicyUrl();
    static std::string TermsOfServiceUrl();
    static RewardedAdsSettings RewardedAdsId();
    static AdjustSettings adjustConfig();
    static DeltaDnaSettings deltaDnaConfig();
    static ZendeskSettings Zendesk();
    static std::string InviteUrl();
    static std::string FacebookGroupId();
    static std::string RedditLink();
    static std::string DiscordLink();
    // The address players write to about their data ("support.email").
    static std::string SupportEmail();
    static std::string DevToDev_AppId();
    static std::string DevToDev_Key();

    // Developer switches, under their bare keys; the shipped build reads them as off.
    static GameTestReaderBool& useLocalBackend();
    static GameTestReaderBool& editorUseRemoteBackend();
    static bool shouldUseLocalAsDebugBackend();
    // The "LocalServer" resource's host, or the loopback address.
    static std::string localServerHost();
};

// The version text cut to its first 8 characters.
std::string shortGameVersion(std::string_view applicationVersion);

}  // namespace bw
