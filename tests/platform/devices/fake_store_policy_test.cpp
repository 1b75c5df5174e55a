/*
 * Checks how the fake store's policy is found by name and chosen by a setting. Store and settings
 * are static, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "platform/devices/fake_store.h"
#include "platform/engine/settings.h"

namespace bw::devices {
namespace {

class FakeStorePolicyTest : public ::testing::Test {
protected:
    FakeStorePolicyTest() { FakeStore::reset(); }
    ~FakeStorePolicyTest() override {
        engine::Settings::clear();
        FakeStore::reset();
    }
};

TEST_F(FakeStorePolicyTest, PoliciesAreNamedInLowerCase) {
    EXPECT_EQ(FakeStore::policyNamed("succeed"), FakeStore::Policy::Succeed);
    EXPECT_EQ(FakeStore::policyNamed("fail"), FakeStore::Policy::Fail);
    EXPECT_EQ(FakeStore::policyNamed("cancel"), FakeStore::Policy::Cancel);
    // Names must match exactly: a capital letter or a trailing space is enough to find no policy.
    for (const char* other : {"", "Fail", "refuse", "fail "}) EXPECT_FALSE(FakeStore::policyNamed(other)) << other;
}

TEST_F(FakeStorePolicyTest, TheDevelopmentSettingChoosesThePolicyAndAnUnknownNameChangesNothing) {
    FakeStore::applyDevelopmentSettings();
    EXPECT_EQ(FakeStore::policy(), FakeStore::Policy::Succeed) << "no setting";
    engine::Settings::set("dev.store.policy", "fail");
    FakeStore::applyDevelopmentSettings();
    EXPECT_EQ(FakeStore::policy(), FakeStore::Policy::Fail);
    engine::Settings::set("dev.store.policy", "never");
    FakeStore::applyDevelopmentSettings();
    // The unknown name keeps Fail from the step before and does not fall back to Succeed.
    EXPECT_EQ(FakeStore::policy(), FakeStore::Policy::Fail);
}

}  // namespace
}  // namespace bw::devices
