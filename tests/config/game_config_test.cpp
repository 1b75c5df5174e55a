/*
 * Checks the values that GameConfig derives from the process-wide engine settings, the local
 * backend switch and the LocalServer.json resource. Most tests set a few keys by hand and read the
 * result back, while two load the development settings file and check the form of its values. The
 * fixture empties the settings before and after each test and points the data path at a scratch
 * folder. Several tests also read the log, where names of settings may appear but secret values
 * may not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config/game_config.h"
#include "platform/engine/settings.h"
#include "support/engine_fixture.h"
#include "support/scratch_folder.h"

namespace bw {
namespace {

class GameConfigTest : public test::EngineFixture {
protected:
    // Settings left by another test in the same process would hide a missing key, so they go
    // first. The data path then makes LocalServer.json come from the scratch folder instead of a
    // real data folder.
    GameConfigTest() {
        engine::Settings::clear();
        engine().application().setDataPath(scratch.path());
    }
    // The local switch is reached through a static call and outlives the fixture, so it is turned
    // off here as well; otherwise a later test could be sent to the local server.
    ~GameConfigTest() override {
        GameConfig::useLocalBackend().setValue(false);
        engine::Settings::clear();
    }

    // The game server of this kind of build.
    std::string serverUrlKey() {
        return engine().application().isDevelopmentBuild() ? "server.url" : "server.productionUrl";
    }

    // The folder comes from BW_DATA_DIR when that is set, else it is "data" relative to the
    // working directory, so the tests that call this depend on where they are started.
    static void loadDevelopmentSettings() {
        const char* dataDir = std::getenv("BW_DATA_DIR");
        const std::filesystem::path folder = dataDir ? dataDir : "data";
        engine::Settings::load({folder / engine::Settings::kFileName});
    }

    // As a member it exists before the constructor body asks for its path, and it is destroyed
    // only after the destructor body has run.
    test::ScratchFolder scratch;
};

// The cast matters because the cctype functions are undefined for negative char values other than
// EOF. An empty text passes, so this says nothing about length.
bool allOf(const std::string& text, int (*isClass)(int)) {
    return std::all_of(text.begin(), text.end(),
                       [isClass](char c) { return isClass(static_cast<unsigned char>(c)) != 0; });
}

// Returns int, not bool, so that it fits the same function pointer type as std::isdigit and the
// other cctype functions.
int isLowerAlnum(int c) {
    return std::islower(c) || std::isdigit(c);
}

TEST_F(GameConfigTest, BackendConfigComesFromTheSettings) {
    engine::Settings::set(serverUrlKey(), "https://test.bellwick.example");
    engine::Settings::set("server.passPhrase", "Ab08Ik60Ty67Hg57Wh28Cu67");

    // Two reads in a row must give equal configurations: building one may not use up or change the
    // settings.
    const std::optional<BackendConfig> first = GameConfig::NewBackendConfig();
    const std::optional<BackendConfig> second = GameConfig::NewBackendConfig();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->apiBaseUrl, "https://test.bellwick.example");
    EXPECT_EQ(first->encryptionKey, "Ab08Ik60Ty67Hg57Wh28Cu67");
    EXPECT_EQ(first, second);
    EXPECT_FALSE(logContains("Ab08Ik60Ty67Hg57Wh28Cu67"));
}

#if BW_DEV_BUILD
TEST_F(GameConfigTest, LocalSwitchReachesTheLocalGameServer) {
    engine::Settings::set("server.url", "https://test.bellwick.example");
    engine::Settings::set("server.passPhrase", "Ab08Ik60Ty67Hg57Wh28Cu67");
    // No LocalServer.json has been written yet, so the host is the loopback default, which is
    // reached by plain http.
    GameConfig::useLocalBackend().setValue(true);
    EXPECT_TRUE(GameConfig::shouldUseLocalAsDebugBackend());
    EXPECT_EQ(GameConfig::NewBackendConfig()->apiBaseUrl, "http://127.0.0.1:30003");

    // Written after the first read, so the host may not be kept from the earlier call. The
    // resource names only a host: the port 30003 is added, and the scheme becomes https because
    // devbox.lan is not a loopback host.
    scratch.write("LocalServer.json", R"({"serverUrl":"devbox.lan"})");
    EXPECT_EQ(GameConfig::localServerHost(), "devbox.lan");
    EXPECT_EQ(GameConfig::NewBackendConfig()->apiBaseUrl, "https://devbox.lan:30003");
}
#endif

#if BW_DEV_BUILD
TEST_F(GameConfigTest, BrokenLocalServerResourceFallsBackToTheLoopbackHost) {
    // The JSON itself is valid, but serverUrl holds an object where a text is needed. That counts
    // as unreadable and gives the default host plus an error in the log.
    scratch.write("LocalServer.json", R"({"serverUrl":{"host":"devbox.lan"}})");
    EXPECT_EQ(GameConfig::localServerHost(), "127.0.0.1");
    EXPECT_TRUE(logContains("[GameConfig] The LocalServer resource cannot be read", engine::LogLevel::Error));
}
#endif

TEST_F(GameConfigTest, MissingPassPhraseOrUnsafeAddressGivesNoGameServer) {
    engine::Settings::set(serverUrlKey(), "https://test.bellwick.example");
    // The address is acceptable here, so the missing pass phrase alone must be enough to give no
    // configuration.
    EXPECT_FALSE(GameConfig::NewBackendConfig().has_value());
    EXPECT_TRUE(logContains("[GameConfig] No body pass phrase is set", engine::LogLevel::Error));

    // Now the reverse: the phrase is present, and plain http to a host that is not loopback is the
    // only reason to refuse.
    engine::Settings::set("server.passPhrase", "Ab08Ik60Ty67Hg57Wh28Cu67");
    engine::Settings::set(serverUrlKey(), "http://test.bellwick.example");
    EXPECT_FALSE(GameConfig::NewBackendConfig().has_value());
    EXPECT_FALSE(logContains("Ab08Ik60Ty67Hg57Wh28Cu67"));
    EXPECT_FALSE(logContains("test.bellwick.example"));
}

TEST_F(GameConfigTest, AnAddressGivenToTheProgramIsTheGameServerOfEveryBuild) {
    engine::Settings::set("server.url", "https://test.bellwick.example");
    engine::Settings::set("server.productionUrl", "https://production.bellwick.example");
    engine::Settings::set("server.passPhrase", "Ab08Ik60Ty67Hg57Wh28Cu67");

    // The given address replaces the setting of the current kind of build. The trailing slash
    // stays in the stored setting and is cut only when the configuration is built.
    GameConfig::setServerUrl("http://127.0.0.1:41234/");
    const std::optional<BackendConfig> config = GameConfig::NewBackendConfig();
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->apiBaseUrl, "http://127.0.0.1:41234");
    EXPECT_EQ(engine::Settings::getOr(serverUrlKey(), ""), "http://127.0.0.1:41234/");

    // An address given to the program passes through the same scheme rule as one from the
    // settings.
    GameConfig::setServerUrl("http://test.bellwick.example");
    EXPECT_FALSE(GameConfig::NewBackendConfig().has_value());
}

TEST_F(GameConfigTest, VersionIsCutToEightCharacters) {
    EXPECT_EQ(shortGameVersion("1.2.3"), "1.2.3");
    // Exactly eight characters is the longest text that stays whole; the next one has twelve and
    // loses its last four.
    EXPECT_EQ(shortGameVersion("12.34.56"), "12.34.56");
    EXPECT_EQ(shortGameVersion("1.2.3-beta.4"), "1.2.3-be");
    EXPECT_EQ(GameConfig::GameVersion(), shortGameVersion(engine().application().versionText()));
}

TEST_F(GameConfigTest, AddressesAndIdsComeFromTheSettings) {
    engine::Settings::set("maker.site", "https://bellwick.example");
    engine::Settings::set("store.iosAppStoreId", "1000000001");
    engine::Settings::set("zendesk.idField", "360000000001");
    EXPECT_EQ(GameConfig::PrivacyPolicyUrl(), "https://bellwick.example/privacy-policy-bellwick");
    EXPECT_EQ(GameConfig::TermsOfServiceUrl(), "https://bellwick.example/terms-of-use-bellwick");
    EXPECT_EQ(GameConfig::InviteUrl(), "https://bellwick.example/bellwick-invite");
    EXPECT_EQ(GameConfig::PackageId(), (ApplicationPackage{"", "bellwick", "1000000001", ""}));
    EXPECT_EQ(GameConfig::RewardedAdsId().privacyPolicyUrl, GameConfig::PrivacyPolicyUrl());
    // An interstitial unit that is not set shows as an empty optional, not as an empty string.
    EXPECT_FALSE(GameConfig::RewardedAdsId().interstitialAdUnitId.has_value());
    // This id is larger than a 32-bit integer can hold, so the field and its parsing need 64 bits.
    EXPECT_EQ(GameConfig::Zendesk().idField, 360000000001);

    // The whole text must be a number: reading only the leading digits would give 36, but the
    // expected result is 0 with a log entry that names the setting.
    engine::Settings::set("zendesk.idField", "36x");
    EXPECT_EQ(GameConfig::Zendesk().idField, 0);
    EXPECT_TRUE(logContains("[GameConfig] The setting \"zendesk.idField\" is not a whole number"));
}

TEST_F(GameConfigTest, MissingSettingIsNamedButNoValueIsLogged) {
    engine::Settings::set("ads.sdkKey", "secret-sdk-key");
    EXPECT_EQ(GameConfig::RewardedAdsId().sdkKey, "secret-sdk-key");
    // A missing setting reads as an empty string and does not stop the caller; the only trace is a
    // warning with the key's name.
    EXPECT_EQ(GameConfig::DevToDev_Key(), "");
    EXPECT_TRUE(logContains("devToDev.key", engine::LogLevel::Warning));
    EXPECT_FALSE(logContains("secret-sdk-key"));
}

TEST_F(GameConfigTest, AttributionEventsKeepTheirOrderAndTakeTheirTokensFromTheSettings) {
    loadDevelopmentSettings();
    const AdjustSettings adjust = GameConfig::adjustConfig();
    EXPECT_EQ(adjust.isDebug, engine().application().isDevelopmentBuild());
    // An assertion, because the element reads below would be invalid on a shorter list.
    ASSERT_EQ(adjust.events.size(), 19u);
    EXPECT_EQ(adjust.events.front().eventName, GameConfig::AdjustEvents::DAY3_RETENTION);
    EXPECT_EQ(adjust.events[5].eventName, "adjust:real_payment");
    EXPECT_EQ(adjust.events.back().eventName, GameConfig::AdjustEvents::ENERGY_580);
    for (const AdjustEventToken& event : adjust.events) {
        EXPECT_EQ(event.token.size(), 6u) << event.eventName;
        EXPECT_TRUE(allOf(event.token, isLowerAlnum)) << event.eventName;
    }
    EXPECT_EQ(adjust.appToken.size(), 12u);
    // With the settings file loaded, this fails as soon as the reads above meet a key that the
    // file does not hold.
    EXPECT_FALSE(logContains("[Settings] Missing"));
}

TEST_F(GameConfigTest, DevelopmentSettingsHaveTheFormsTheServicesExpect) {
    loadDevelopmentSettings();
    const std::optional<BackendConfig> backend = GameConfig::NewBackendConfig();
    ASSERT_TRUE(backend.has_value());
    // Plain http is accepted here only because the host is loopback.
    EXPECT_EQ(backend->apiBaseUrl, "http://127.0.0.1:30003");
    EXPECT_EQ(backend->encryptionKey.size(), 24u);
    EXPECT_TRUE(allOf(backend->encryptionKey, std::isalnum));

    const RewardedAdsSettings ads = GameConfig::RewardedAdsId();
    EXPECT_EQ(ads.sdkKey.size(), 86u);
    EXPECT_EQ(ads.rewardedAdUnitId.size(), 16u);
    EXPECT_TRUE(allOf(ads.rewardedAdUnitId, std::isxdigit));

    const DeltaDnaSettings deltaDna = GameConfig::deltaDnaConfig();
    EXPECT_EQ(deltaDna.developmentKey.size(), 32u);
    EXPECT_TRUE(allOf(deltaDna.productionKey, std::isdigit));
    EXPECT_TRUE(deltaDna.collectUrl.starts_with("https://"));
    EXPECT_TRUE(deltaDna.collectUrl.ends_with("/collect/api"));

    const ZendeskSettings zendesk = GameConfig::Zendesk();
    EXPECT_EQ(zendesk.appId.size(), 48u);
    EXPECT_GT(zendesk.idField, 0);
    EXPECT_EQ(GameConfig::DevToDev_AppId().size(), 36u);
    EXPECT_EQ(GameConfig::DevToDev_Key().size(), 32u);
    EXPECT_FALSE(logContains("[Settings] Missing"));
}

}  // namespace
}  // namespace bw
