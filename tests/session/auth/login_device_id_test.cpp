/*
 * Checks how a device gets its id and how that id turns into log-in credentials. The id comes from
 * a cached value, then from the stored preferences, and is generated when neither holds one; the
 * credentials add a token hashed from the id and a salt setting. The later tests add held Facebook
 * and Apple credentials and check which providers are sent, and in what order. The id, the held
 * credentials and the settings are process-wide, so the fixture clears the id and the held
 * credentials around each test. Several tests also search the captured log to make sure that ids
 * and tokens do not appear there in full.
 */
#include "support/frame_loop.h"
#include "support/log_capture.h"

#include "core/storage/key_value.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "record/auth/api_user_id.h"
#include "session/auth/api_auth.h"
#include "session/auth/api_loading.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace bw {
namespace {

// The literal token expected further down was computed from this salt, so changing the salt means
// computing that token again.
constexpr std::string_view kSalt = "Qe5Ua1Jf6Gk0Ro3Vi8Xn2Mw4";

// Fresh in-memory preferences under the product prefix and no device id cached.
class DeviceIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::setCurrent(nullptr);
        KeyValue::setPrefix("bellwick");
        ApiUserId::removeUserDeviceId();
        engine::Settings::set(std::string(ApiLoading::kDeviceSaltSetting), std::string(kSalt));
    }
    // Facebook and Apple credentials are held apart: logging out of the social account leaves the
    // Apple ones in place, so they need a call of their own.
    void TearDown() override {
        ApiUserId::removeUserDeviceId();
        ApiAuth::Instance().makeSocialLoggedOut();
        ApiAuth::Instance().setAppleLogInData(std::nullopt);
    }

    // Reads the preferences directly, past the id cache, so an expectation on it proves that the
    // id was really written.
    static std::string stored() { return engine::Preferences::current().getString("bellwick.UID5"); }

    test::FrameLoop loop;
    test::LogCapture log;
};

TEST_F(DeviceIdTest, FirstStartGeneratesStoresAndFlushesAnIdAndLogsOnlyItsMaskedForm) {
    const std::string id = ApiUserId::getUserDeviceId();
    // An id such as mb-12345678-1700000000000 matches: a first digit from 1 to 8, seven more
    // digits, then the time in milliseconds.
    EXPECT_TRUE(std::regex_match(id, std::regex(R"(mb-[1-8]\d{7}-\d+)"))) << id;
    // The part after the last dash is the clock's time at generation, so the test clock must not
    // move between the two reads.
    EXPECT_EQ(id.substr(id.rfind('-') + 1), std::to_string(loop.clock->utcNowMs()));
    EXPECT_EQ(stored(), id);
    EXPECT_EQ(engine::Preferences::current().pendingChangeCount(), 0u) << "flushed";

    ASSERT_EQ(log.count("[DeviceID] Generate random Device ID="), 1);
    // For mb-12345678-... the first five characters are "mb-12", so the log shows just two of the
    // eight random digits.
    EXPECT_TRUE(log.contains("[DeviceID] Generate random Device ID=" + id.substr(0, 5) + "***"));
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find(id), std::string::npos) << line;

    EXPECT_EQ(ApiUserId::getUserDeviceId(), id);
    EXPECT_EQ(log.count("[DeviceID]"), 1) << "the cached id is not generated again";
}

TEST_F(DeviceIdTest, RandomPartIsAnEightDigitNumberFrom10000000Below90000000) {
    std::set<std::string> parts;
    for (int i = 0; i < 300; ++i) {
        const std::string id = ApiUserId::generateDeviceId();
        // Skips the three characters of "mb-" and takes the next eight: mb-12345678-17 gives
        // 12345678.
        const std::string part = id.substr(3, 8);
        const long value = std::stol(part);
        EXPECT_GE(value, 10'000'000);
        EXPECT_LT(value, 90'000'000);
        parts.insert(part);
    }
    // 300 draws from 80 million values give about 0.0006 equal pairs on average, so the bound of
    // 290 leaves ample room for chance and still catches a generator that repeats itself.
    EXPECT_GT(parts.size(), 290u);
}

TEST_F(DeviceIdTest, StoredIdIsKeptAndAnEmptyOneIsReplaced) {
    KeyValue::writeString(ApiUserId::kStorageKey, "mb-11111111-5");
    EXPECT_EQ(ApiUserId::getUserDeviceId(), "mb-11111111-5");
    EXPECT_FALSE(log.contains("[DeviceID]"));

    // The read above left the id in the cache. Without this removal the next read would return
    // that id and never look at the stored value.
    ApiUserId::removeUserDeviceId();
    KeyValue::writeString(ApiUserId::kStorageKey, "");
    const std::string replaced = ApiUserId::getUserDeviceId();
    EXPECT_NE(replaced, "");
    EXPECT_EQ(stored(), replaced);
    EXPECT_EQ(log.count("[DeviceID]"), 1);
}

TEST_F(DeviceIdTest, SwitchedIdIsStoredAndARemovedOneIsGone) {
    ApiUserId::setUserDeviceId("mb-22222222-7");
    EXPECT_TRUE(ApiUserId::hasDeviceId());
    EXPECT_EQ(stored(), "mb-22222222-7");
    EXPECT_EQ(ApiUserId::getUserDeviceId(), "mb-22222222-7");

    ApiUserId::removeUserDeviceId();
    EXPECT_FALSE(ApiUserId::hasDeviceId());
    EXPECT_FALSE(engine::Preferences::current().hasKey("bellwick.UID5"));
    // No pending change means that the removal was flushed too, so the old id cannot come back
    // after a restart.
    EXPECT_EQ(engine::Preferences::current().pendingChangeCount(), 0u);
}

TEST_F(DeviceIdTest, DeviceCredentialsAreTheIdAndTheBase64Sha1OfTheIdAndTheSalt) {
    ApiUserId::setUserDeviceId("mb-12345678-1700000000000");
    const SocialAuthData device = ApiLoading::getDeviceInfo();
    EXPECT_EQ(device.providerId, "device");
    EXPECT_EQ(device.userId, "mb-12345678-1700000000000");
    // A SHA-1 digest has 20 bytes, which Base64 writes as 28 characters with one "=" at the end.
    // The value belongs to exactly this id and kSalt.
    EXPECT_EQ(device.token, "EWh5dYx0yzj8Kd+gXRYL1b8rnao=");
    // Looks for the first eight characters of the token, so a shortened token in the log fails the
    // test as well.
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("EWh5dYx0"), std::string::npos) << line;
}

TEST_F(DeviceIdTest, MissingSaltIsLoggedWithoutTheId) {
    ApiUserId::setUserDeviceId("mb-12345678-1700000000000");
    engine::Settings::set(std::string(ApiLoading::kDeviceSaltSetting), "");
    ApiLoading::getDeviceInfo();
    EXPECT_TRUE(log.contains("[ApiLoading] The setting \"device.salt\" is missing"));
    // Searches for the random part alone, which also catches an id logged without its prefix or
    // its time.
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("12345678"), std::string::npos) << line;
}

SocialAuthData credentials(std::string_view provider, std::string user) {
    SocialAuthData data;
    data.providerId = std::string(provider);
    data.userId = std::move(user);
    data.token = "t";
    return data;
}

// A provider without an id becomes an empty entry instead of being skipped, so the list keeps its
// length and order.
std::vector<std::string> providerIds(const AuthenticationInformation& information) {
    std::vector<std::string> ids;
    for (const SocialAuthData& provider : information.providers) ids.push_back(provider.providerId.value_or(""));
    return ids;
}

TEST_F(DeviceIdTest, LogInProvidersGoFacebookAppleDevice) {
    ApiAuth& auth = ApiAuth::Instance();
    EXPECT_EQ(providerIds(ApiLoading::getAllAuthData()), (std::vector<std::string>{"device"}));

    // Apple is set before Facebook, yet Facebook comes first in the final list: the order is fixed
    // and does not follow the order of the log-ins.
    auth.setAppleLogInData(credentials(SocialAuthData::ID_APPLE_LOGIN, "apple-user"));
    EXPECT_EQ(providerIds(ApiLoading::getAllAuthData()), (std::vector<std::string>{"apple", "device"}));

    auth.makeSocialLoggenIn(credentials(SocialAuthData::ID_FACEBOOK, "fb-user"));
    const AuthenticationInformation all = ApiLoading::getAllAuthData();
    EXPECT_EQ(providerIds(all), (std::vector<std::string>{"facebook", "apple", "device"}));
    EXPECT_TRUE(auth.isSocialLoggedIn());
    EXPECT_EQ(all.platform, "Linux");
    const auto providers = all.toJSON().getArray("providers");
    ASSERT_TRUE(providers);
    EXPECT_EQ(providers->Count(), 3);

    auth.makeSocialLoggedOut();
    EXPECT_FALSE(auth.isSocialLoggedIn());
    EXPECT_TRUE(auth.isLoggedIn()) << "the Apple credentials are still held";
}

TEST_F(DeviceIdTest, ProfileMergeCredentialsAreTheGivenSocialOnesThenTheDevice) {
    // The held Apple credentials must not show up below: a merge sends the credentials it is given
    // and the device's, not those held by the log-in.
    ApiAuth::Instance().setAppleLogInData(credentials(SocialAuthData::ID_APPLE_LOGIN, "apple-user"));
    const auto merge = ApiLoading::getAuthData(credentials(SocialAuthData::ID_FACEBOOK, "fb-user"));
    EXPECT_EQ(providerIds(merge), (std::vector<std::string>{"facebook", "device"}));
    EXPECT_EQ(providerIds(ApiLoading::getAuthData(std::nullopt)), (std::vector<std::string>{"device"}));
}

}  // namespace
}  // namespace bw
