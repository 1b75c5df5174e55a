#include "session/social/social_fixture.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class SocialServerChecksTest : public test::SocialFixture {
protected:
    void SetUp() override { connect(); }
};

TEST_F(SocialServerChecksTest, MergeRefusesSocialCredentialsWithAForeignToken) {
    linkOnAnotherDevice(test::facebookCredentials("fb-1"));
    auto forged = test::facebookCredentials("fb-1");
    forged.token = devices::socialToken(devices::SocialTokenKind::Facebook, "fb-1", "guessed-salt");
    EXPECT_FALSE(run(client->api.softMergeProfile(forged)));
    const auto choice = run(client->api.softMergeProfile(test::facebookCredentials("fb-1")));
    ASSERT_TRUE(choice && choice->previousPlayer);
    EXPECT_FALSE(run(client->api.hardMergeProfile(forged, *choice->previousPlayer)))
        << "a user id alone does not take over the other player's profile";
}

TEST_F(SocialServerChecksTest, MergeRefusesATokenOfAnotherUserOrProvider) {
    auto otherUser = test::facebookCredentials("fb-1");
    otherUser.token = test::facebookCredentials("fb-2").token;
    EXPECT_FALSE(run(client->api.softMergeProfile(otherUser)));

    SocialAuthData apple;
    apple.providerId = std::string(SocialAuthData::ID_APPLE_LOGIN);
    apple.userId = "fb-1";
    apple.token = test::facebookCredentials("fb-1").token;
    EXPECT_FALSE(run(client->api.softMergeProfile(apple)));
}

TEST_F(SocialServerChecksTest, AppleExchangeTakesOnlyTheServiceIdentityToken) {
    SocialAuthData temporary;
    temporary.providerId = std::string(SocialAuthData::ID_APPLE_LOGIN);
    temporary.userId = "apple-1";
    temporary.token = "made-up";
    EXPECT_FALSE(run(client->api.exchangeAppleLogInTemporaryToken(temporary)));

    const auto signedIn = devices::SignInIdCredential::of("apple-1");
    temporary.token = std::string(signedIn.identityToken.begin(), signedIn.identityToken.end());
    const auto lasting = run(client->api.exchangeAppleLogInTemporaryToken(temporary));
    ASSERT_TRUE(lasting);
    const auto merged = run(client->api.softMergeProfile(*lasting));
    ASSERT_TRUE(merged);
    EXPECT_TRUE(merged->merge) << "the permanent credential is accepted by the merge";
    EXPECT_FALSE(run(client->api.softMergeProfile(temporary))) << "the temporary one is not";
}

}  // namespace
}  // namespace bw
