/*
 * Checks how the backend base URL is picked from the kind of build, the local switch and the
 * configured addresses, and which URLs pass the scheme rule. sources() builds a complete set of
 * inputs with valid addresses, and a test then changes single fields before handing it to
 * chooseBackendBaseUrl. Those tests use the engine fixture because they also read the captured
 * log; the checks of isAllowedBackendUrl need no engine.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/backend_address.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class BackendAddressTest : public test::EngineFixture {};

// The local host counts only when both flags are true: with development off, "devbox.lan" still
// leads to the production address.
BackendAddressSources sources(bool development, bool useLocal, std::string localHost = "127.0.0.1") {
    BackendAddressSources s;
    s.developmentBuild = development;
    s.useLocalBackend = useLocal;
    s.localServerHost = std::move(localHost);
    s.testServerUrl = "https://test.bellwick.example";
    s.productionServerUrl = "https://api.bellwick.example";
    return s;
}

TEST_F(BackendAddressTest, AddressFollowsTheBuildAndTheLocalSwitch) {
    struct Case {
        BackendAddressSources from;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {sources(true, true), "http://127.0.0.1:30003"},
        {sources(true, true, "localhost"), "http://localhost:30003"},
        {sources(true, true, "devbox.lan"), "https://devbox.lan:30003"},
        {sources(true, true, "192.168.1.20"), "https://192.168.1.20:30003"},
        {sources(true, false), "https://test.bellwick.example"},
        {sources(false, true, "devbox.lan"), "https://api.bellwick.example"},
        {sources(false, false), "https://api.bellwick.example"},
    };
    // Trailing slashes are cut from a configured address, even when there are two.
    BackendAddressSources slashed = sources(true, false);
    slashed.testServerUrl = "https://test.bellwick.example//";
    EXPECT_EQ(chooseBackendBaseUrl(slashed), "https://test.bellwick.example");
    for (const Case& c : cases) {
        EXPECT_EQ(chooseBackendBaseUrl(c.from), c.expected) << c.from.localServerHost;
    }
    EXPECT_FALSE(logContains("[GameConfig]"));
}

TEST_F(BackendAddressTest, UnsafeAddressesGiveNoGameServer) {
    BackendAddressSources plainHttp = sources(false, false);
    plainHttp.productionServerUrl = "http://api.bellwick.example";
    BackendAddressSources missing = sources(true, false);
    missing.testServerUrl = "";
    BackendAddressSources lookalike = sources(true, false);
    lookalike.testServerUrl = "http://127.0.0.1.bellwick.example:30003";
    for (const BackendAddressSources& from :
         {plainHttp, missing, lookalike, sources(true, true, "evil.example/x?"), sources(true, true, "")}) {
        // Without this, an error logged for an earlier address would satisfy the check for this
        // one.
        clearLog();
        EXPECT_EQ(chooseBackendBaseUrl(from), std::nullopt);
        EXPECT_TRUE(logContains("[GameConfig]", engine::LogLevel::Error));
        EXPECT_FALSE(logContains("bellwick.example"));
    }
}

TEST(BackendAddressRulesTest, PlainHttpOnlyToLoopbackHosts) {
    for (const char* url : {"https://api.bellwick.example", "https://10.0.0.5:8443/api", "http://127.0.0.1:30003",
                            "http://127.10.0.1", "http://localhost:1234", "http://[::1]:30003"}) {
        EXPECT_TRUE(isAllowedBackendUrl(url)) << url;
    }
    for (const char* url : {"http://10.0.0.5:30003", "http://128.0.0.1", "http://127.0.0", "http://127.0.0.256",
                            "http://localhost.example", "ftp://127.0.0.1", "https://", "127.0.0.1:30003"}) {
        EXPECT_FALSE(isAllowedBackendUrl(url)) << url;
    }
}

}  // namespace
}  // namespace bw
