#include "session/social/social_fixture.h"

#include "platform/crypto/base64.h"
#include "platform/crypto/digest.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class SocialServerChecksTest : public test::SocialFixture {
protected:
    void SetUp() override { connect(); }
};

// A take-over: the victim's social user id is known (the friends list shows it), its token is not.
TEST_F(SocialServerChecksTest, MergeRefusesForgedSocialTokens) {
    const auto victim = facebookCredentials("fb-1");
    linkOnAnotherDevice(victim);
    const auto withToken = [](SocialAuthData credentials, std::string token) {
        credentials.token = std::move(token);
        return credentials;
    };
    // The scheme of the salt that shipped in the client's settings: Base64 of SHA-1 of "kind:user:salt".
    const std::string shippedSaltToken =
        crypto::base64Encode(crypto::sha1(crypto::asBytes("facebook:fb-1:24Dw0illoyyeP6aP7ZT7nMSn")));
    const struct {
        const char* name;
        SocialAuthData credentials;
    } forgeries[] = {
        {"signed with the salt the client used to ship", withToken(victim, shippedSaltToken)},
        {"made up", withToken(victim, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=")},
        {"another user's", withToken(victim, facebookCredentials("fb-2").token.value_or(""))},
        {"empty", withToken(victim, "")},
        {"a Facebook token as an Apple one",
         [&] {
             auto apple = victim;
             apple.providerId = std::string(SocialAuthData::ID_APPLE_LOGIN);
             return apple;
         }()},
    };
    const auto choice = run(client->api.softMergeProfile(victim));
    ASSERT_TRUE(choice && choice->previousPlayer);
    for (const auto& forgery : forgeries) {
        EXPECT_FALSE(run(client->api.softMergeProfile(forgery.credentials))) << forgery.name;
        EXPECT_FALSE(run(client->api.hardMergeProfile(forgery.credentials, *choice->previousPlayer))) << forgery.name;
    }
    const auto again = newClient(server->baseUrl());
    ASSERT_EQ(run(again->api.authenticate(again->deviceCredentials())), ApiAuthenticateResult::Success);
    EXPECT_NE(again->queue.api.currentPlayer()->fullId, choice->previousPlayer->playerId)
        << "the device still logs in to its own profile";
}

TEST_F(SocialServerChecksTest, TheIdentityServiceSignsAnAccountInOnlyWithItsPassword) {
    auto& issuer = *devices::SocialTokenIssuer::current();
    const auto token = run(issuer.tokenFor(devices::SocialTokenKind::Facebook, {"fb-3", "first"}));
    ASSERT_TRUE(token);
    EXPECT_EQ(run(issuer.tokenFor(devices::SocialTokenKind::Facebook, {"fb-3", "first"})), token);
    EXPECT_FALSE(run(issuer.tokenFor(devices::SocialTokenKind::Facebook, {"fb-3", "guess"})));
}

TEST_F(SocialServerChecksTest, AppleExchangeTakesOnlyTheServiceIdentityToken) {
    SocialAuthData temporary;
    temporary.providerId = std::string(SocialAuthData::ID_APPLE_LOGIN);
    temporary.userId = "apple-1";
    temporary.token = "made-up";
    EXPECT_FALSE(run(client->api.exchangeAppleLogInTemporaryToken(temporary)));

    temporary.token = run(
        devices::SocialTokenIssuer::current()->tokenFor(devices::SocialTokenKind::AppleIdentity, account("apple-1")));
    const auto lasting = run(client->api.exchangeAppleLogInTemporaryToken(temporary));
    ASSERT_TRUE(lasting);
    const auto merged = run(client->api.softMergeProfile(*lasting));
    ASSERT_TRUE(merged);
    EXPECT_TRUE(merged->merge) << "the permanent credential is accepted by the merge";
    EXPECT_FALSE(run(client->api.softMergeProfile(temporary))) << "the temporary one is not";
}

}  // namespace
}  // namespace bw
