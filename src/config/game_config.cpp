/*
 * Builds the game's configuration values on request from the engine's settings, adding the few
 * paths and names fixed in the code. Most getters go through one helper that turns a missing
 * setting into empty text, so a caller may receive a struct with empty fields and no error.
 * NewBackendConfig is stricter and gives nothing unless both an accepted address and a pass phrase
 * are there. Only the two developer switches' readers live on between calls, so a changed setting
 * shows at the next read.
 */
#include "config/game_config.h"

#include <array>
#include <charconv>

#include "config/backend_address.h"
#include "config/local_server.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"

namespace bw {

namespace {

// Being a constant and not a macro test at each use, it lets the compiler check both branches of
// the choices below in either build.
constexpr bool kDevelopmentBuild =
#if BW_DEV_BUILD
    true;
#else
    false;
#endif

using Events = GameConfig::AdjustEvents;
// The attribution event table, in the order the attribution service is given it.
constexpr std::array<std::string_view, 19> kAdjustEventNames = {
    Events::DAY3_RETENTION, Events::DAY7_RETENTION, Events::REWARDED_X5, Events::REWARDED_X15, Events::PURCHASE_FAILED,
    "adjust:real_payment",  Events::TASK_5,         Events::TASK_10,     Events::TASK_15,      Events::TASK_20,
    Events::TASK_50,        Events::SPEEDUP_3,      Events::SPEEDUP_4,   Events::SPEEDUP_5,    Events::SPEEDUP_6,
    Events::ENERGY_140,     Events::ENERGY_220,     Events::ENERGY_340,  Events::ENERGY_580};

// isLoopbackHost accepts this host, so the fallback local server is addressed over plain HTTP.
constexpr std::string_view kLoopbackHost = "127.0.0.1";
// The setting of this build's game-server address.
constexpr const char* kServerUrlSetting = kDevelopmentBuild ? "server.url" : "server.productionUrl";

std::string setting(const std::string& key) {
    return engine::Settings::getOr(key, "");
}

// Joins the two as they stand, so `path` has to bring its own leading "/". Without the
// "maker.site" setting only the path comes back.
std::string onMakerSite(std::string_view path) {
    return setting("maker.site") + std::string(path);
}

// The setting's event token: "adjust.event." followed by the name without its "adjust:" prefix.
std::string adjustEventToken(std::string_view eventName) {
    // In "adjust:Task5" the colon is at 6, so 7 characters go and the key becomes
    // "adjust.event.Task5". A name without a colon stays whole, because npos + 1 wraps round to 0.
    eventName.remove_prefix(eventName.find(':') + 1);
    return setting("adjust.event." + std::string(eventName));
}

std::int64_t numberSetting(const std::string& key) {
    const std::string text = setting(key);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits, with at most a leading minus: "12a", " 12" and an empty or
    // missing setting are logged and give 0. The message names the key and leaves out the
    // setting's text.
    if (error == std::errc() && end == text.data() + text.size()) return value;
    engine::Log::error("[GameConfig] The setting \"" + key + "\" is not a whole number");
    return 0;
}

}  // namespace

std::optional<BackendConfig> GameConfig::NewBackendConfig() {
    BackendAddressSources sources;
    sources.developmentBuild = kDevelopmentBuild;
    // The constant comes first, so a release build does not even read the switch.
    sources.useLocalBackend = kDevelopmentBuild && shouldUseLocalAsDebugBackend();
    // The host is looked up only when it will be used, which spares loading the resource
    // otherwise.
    if (sources.useLocalBackend) sources.localServerHost = localServerHost();
    (kDevelopmentBuild ? sources.testServerUrl : sources.productionServerUrl) = setting(kServerUrlSetting);
    // Only this build's address has been filled in. The other one stays empty, which does no harm
    // because chooseBackendBaseUrl picks by the same build constant.
    std::optional<std::string> baseUrl = chooseBackendBaseUrl(sources);
    if (!baseUrl) return std::nullopt;
    std::string passPhrase = setting("server.passPhrase");
    if (passPhrase.empty()) {
        engine::Log::error("[GameConfig] No body pass phrase is set; no game server is configured");
        return std::nullopt;
    }
    return BackendConfig{std::move(*baseUrl), std::move(passPhrase)};
}

// Has to run before NewBackendConfig to count, since a BackendConfig built earlier holds its own
// copy of the address.
void GameConfig::setServerUrl(std::string_view url) {
    engine::Settings::set(kServerUrlSetting, std::string(url));
}

std::string GameConfig::GameVersion() {
    return shortGameVersion(engine::Engine::current().application().versionText());
}

// iosSchema and fbLink are left empty.
ApplicationPackage GameConfig::PackageId() {
    ApplicationPackage package;
    package.androidPackage = std::string(GameId);
    package.iosAppStoreId = setting("store.iosAppStoreId");
    return package;
}

std::string GameConfig::PrivacyPolicyUrl() {
    return onMakerSite("/privacy-policy-bellwick");
}

std::string GameConfig::TermsOfServiceUrl() {
    return onMakerSite("/terms-of-use-bellwick");
}

RewardedAdsSettings GameConfig::RewardedAdsId() {
    RewardedAdsSettings ads;
    ads.sdkKey = setting("ads.sdkKey");
    ads.rewardedAdUnitId = setting("ads.rewardedUnitId");
    ads.privacyPolicyUrl = PrivacyPolicyUrl();
    return ads;
}

AdjustSettings GameConfig::adjustConfig() {
    AdjustSettings adjust;
    adjust.isDebug = kDevelopmentBuild;
    adjust.appToken = setting("adjust.appToken");
    adjust.events.reserve(kAdjustEventNames.size());
    // An event whose setting is missing still gets its entry, with an empty token, so the list has
    // 19 entries in the table's order.
    for (std::string_view name : kAdjustEventNames) {
        adjust.events.push_back(AdjustEventToken{std::string(name), adjustEventToken(name)});
    }
    return adjust;
}

// Both keys are filled in whatever the build; isDebug is what tells the builds apart.
DeltaDnaSettings GameConfig::deltaDnaConfig() {
    DeltaDnaSettings deltaDna;
    deltaDna.developmentKey = setting("deltaDna.developmentKey");
    deltaDna.productionKey = setting("deltaDna.productionKey");
    deltaDna.collectUrl = setting("deltaDna.collectUrl");
    deltaDna.engageUrl = setting("deltaDna.engageUrl");
    deltaDna.isDebug = kDevelopmentBuild;
    deltaDna.debugOutput = kDevelopmentBuild;
    return deltaDna;
}

ZendeskSettings GameConfig::Zendesk() {
    ZendeskSettings zendesk;
    zendesk.zendeskUrl = setting("zendesk.url");
    zendesk.appId = setting("zendesk.appId");
    zendesk.clientId = setting("zendesk.clientId");
    // The only numeric field: a missing setting is logged and becomes 0 here, while the text
    // fields above become empty without a message.
    zendesk.idField = numberSetting("zendesk.idField");
    return zendesk;
}

std::string GameConfig::InviteUrl() {
    return onMakerSite("/bellwick-invite");
}

std::string GameConfig::FacebookGroupId() {
    return setting("community.facebookGroupId");
}

std::string GameConfig::RedditLink() {
    return setting("community.redditLink");
}

std::string GameConfig::DiscordLink() {
    return setting("community.discordLink");
}

std::string GameConfig::SupportEmail() {
    return setting("support.email");
}

std::string GameConfig::DevToDev_AppId() {
    return setting("devToDev.appId");
}

std::string GameConfig::DevToDev_Key() {
    return setting("devToDev.key");
}

// The reader is made at the first call and shared by reference, so it does not depend on the order
// in which static objects are set up.
GameTestReaderBool& GameConfig::useLocalBackend() {
    static GameTestReaderBool reader("GameConfig.useLocalBackend");  // Instance storage of the stored switch.
    return reader;
}

GameTestReaderBool& GameConfig::editorUseRemoteBackend() {
    static GameTestReaderBool reader("GameConfig.editorUseRemoteBackend");  // Instance storage of the stored switch.
    return reader;
}

bool GameConfig::shouldUseLocalAsDebugBackend() {
    return useLocalBackend().value();
}

// The resource's host is passed on as it stands; chooseBackendBaseUrl decides whether it can be
// used.
std::string GameConfig::localServerHost() {
    return LocalServer::getServerUrl().value_or(std::string(kLoopbackHost));
}

std::string shortGameVersion(std::string_view applicationVersion) {
    return std::string(applicationVersion.substr(0, 8));
}

}  // namespace bw
