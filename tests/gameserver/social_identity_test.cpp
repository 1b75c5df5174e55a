/*
 * Tests how social accounts are signed in and how the tokens they receive depend on the server's
 * secret. The service takes a JSON body, fixes the password at the first log-in and answers with a
 * token computed from the secret, the kind and the user. The secret itself is read from a file, or
 * made when there is no usable one. The last test joins these parts through a running server and
 * restarts it on the same folder.
 */
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include "gameserver/server_secret.h"
#include "gameserver/social_identity_service.h"
#include "gameserver/social_tokens.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/digest.h"
#include "platform/devices/social/social_token_issuer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace bw {
namespace {

namespace Kind = devices::SocialTokenKind;

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string logInBody(std::string_view kind, std::string_view user, std::string_view password) {
    // Doubled braces print as single ones. The values are inserted unescaped, so they must not
    // contain quotes or backslashes.
    return fmt::format(R"({{"kind":"{}","user":"{}","password":"{}"}})", kind, user, password);
}

class SocialIdentityServiceTest : public ::testing::Test {
protected:
    test::ScratchFolder folder;
    // The folder has to be declared before the service, whose database file lies in it; it is then
    // also removed after the service is gone.
    gameserver::SocialIdentityService service{folder.path() / "server.db", "server secret"};
};

TEST_F(SocialIdentityServiceTest, TheFirstLogInSetsThePasswordAndOnlyThatPasswordGetsTheToken) {
    test::LogCapture log;
    const auto first = service.logIn(logInBody(Kind::Facebook, "fb-1", "right"));
    ASSERT_EQ(first.status, 200);
    const std::string token = gameserver::socialTokenOf("server secret", Kind::Facebook, "fb-1");
    // The expected token is computed apart from the service, so the test fixes both the formula's
    // inputs and the exact shape of the answer.
    EXPECT_EQ(first.body, R"({"token":")" + token + R"("})");
    EXPECT_EQ(service.logIn(logInBody(Kind::Facebook, "fb-1", "right")).body, first.body);

    const auto wrong = service.logIn(logInBody(Kind::Facebook, "fb-1", "wrong"));
    EXPECT_EQ(wrong.status, 403);
    // The refusal must not carry the token that the right password would have earned.
    EXPECT_EQ(wrong.body.find(token), std::string::npos);
    // The same user name under another kind accepts a different password, so accounts are told
    // apart by kind and user together.
    EXPECT_EQ(service.logIn(logInBody(Kind::AppleIdentity, "fb-1", "other")).status, 200)
        << "the sign-in service's accounts are its own";
    // The wrong password's attempt is in the log as well by now, so both the accepted and the
    // refused path are covered.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("right"), std::string::npos) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
}

TEST_F(SocialIdentityServiceTest, MalformedLogInsAreRefused) {
    // One byte over the limit, the shortest user name that has to be refused for its length.
    const std::string longUser(gameserver::SocialIdentityService::kMaxFieldBytes + 1, 'u');
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"not JSON", "kind=facebook"},
        {"not an object", R"(["facebook","fb-1","pw"])"},
        {"no password", R"({"kind":"facebook","user":"fb-1"})"},
        {"empty user", logInBody(Kind::Facebook, "", "pw")},
        {"user too long", logInBody(Kind::Facebook, longUser, "pw")},
        {"a kind the service does not sign in", logInBody(Kind::Apple, "a-1", "pw")},
        {"a password that is a number", R"({"kind":"facebook","user":"fb-1","password":7})"},
    };
    // Each case has to end in 400, not in the 403 of a wrong password; the name tells which case
    // failed.
    for (const auto& request : cases) EXPECT_EQ(service.logIn(request.body).status, 400) << request.name;
}

TEST(SocialTokenTest, TokensDependOnTheSecretKindAndUserAndNeedASecret) {
    const std::string token = gameserver::socialTokenOf("secret", Kind::Facebook, "u-1");
    EXPECT_TRUE(gameserver::socialTokenVouchesFor("secret", Kind::Facebook, "u-1", token));
    // From here one input at a time differs from those the token was made with, so each refusal
    // can be traced to that input.
    EXPECT_FALSE(gameserver::socialTokenVouchesFor("other", Kind::Facebook, "u-1", token));
    EXPECT_FALSE(gameserver::socialTokenVouchesFor("secret", Kind::Apple, "u-1", token));
    EXPECT_FALSE(gameserver::socialTokenVouchesFor("secret", Kind::Facebook, "u-2", token));
    // The token is made with the same empty secret and would match by comparison alone. It must
    // still be refused, since anyone could compute it.
    EXPECT_FALSE(gameserver::socialTokenVouchesFor("", Kind::Facebook, "u-1",
                                                   gameserver::socialTokenOf("", Kind::Facebook, "u-1")));
}

TEST(ServerSecretTest, IsMadeOnceReadableByItsOwnerOnlyAndNeverLogged) {
    test::LogCapture log;
    test::ScratchFolder folder;
    const auto file = folder.path() / "server_secret";
    const std::string secret = gameserver::serverSecret(file);
    // The file and the return value hold base64 text; it is the decoded secret that has 32 bytes.
    EXPECT_EQ(crypto::base64Decode(secret)->size(), 32u);
    EXPECT_EQ(gameserver::serverSecret(file), secret) << "kept for the next start";
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask drops the file type bits and leaves the permissions: 0600 lets the owner read and
    // write and gives group and others nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600);
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST(ServerSecretTest, AFileWithoutASecretIsSetAsideAndANewOneIsMade) {
    test::LogCapture log;
    test::ScratchFolder folder;
    const auto file = folder.path() / "server_secret";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before serverSecret reads it.
    std::ofstream(file) << "not a secret";
    const std::string secret = gameserver::serverSecret(file);
    EXPECT_EQ(crypto::base64Decode(secret)->size(), 32u);
    // The unusable content is moved to a file with the suffix ".broken" and not overwritten, so it
    // can still be looked at.
    EXPECT_EQ(readFile(folder.path() / "server_secret.broken"), "not a secret");
    EXPECT_TRUE(log.contains("holds no server secret", engine::LogLevel::Error));
}

TEST(GameServerSecretTest, TheServerKeepsItsSecretBesideItsDatabaseAndTheClientsSettingsHoldNone) {
    test::ScratchFolder folder;
    const auto database = folder.path() / "players.db";
    test::FrameLoop loop;
    std::string token;
    {
        // The inner scope shuts this server down before its secret file is read and a second
        // server opens the same database.
        test::ServerHarness server(database);
        devices::SocialTokenIssuer issuer(server.baseUrl());
        token = loop.run(issuer.tokenFor(Kind::Facebook, {"fb-1", "pw"})).value_or("");
    }
    const std::string secret = readFile(folder.path() / gameserver::GameServerOptions::kSecretFile);
    ASSERT_FALSE(secret.empty());
    // Links the parts: the token handed out over the network is the one computed from the secret
    // file beside the database.
    EXPECT_EQ(token, gameserver::socialTokenOf(secret, Kind::Facebook, "fb-1"));
    test::ServerHarness restarted(database);
    // The second server is given no port, so a new issuer is made with its own base URL.
    devices::SocialTokenIssuer issuer(restarted.baseUrl());
    EXPECT_EQ(loop.run(issuer.tokenFor(Kind::Facebook, {"fb-1", "pw"})), token) << "the same secret after a restart";
    EXPECT_FALSE(loop.run(issuer.tokenFor(Kind::Facebook, {"fb-1", "guess"}))) << "the account kept its password";

    const std::string settings = readFile(std::filesystem::path(BW_PACKAGED_DATA_DIR) / "settings.conf");
    // The packaged settings reach the clients, and whoever holds the secret can compute a token
    // for any user.
    EXPECT_EQ(settings.find(secret), std::string::npos);
    EXPECT_EQ(settings.find("social.tokenSalt"), std::string::npos);
}

}  // namespace
}  // namespace bw
