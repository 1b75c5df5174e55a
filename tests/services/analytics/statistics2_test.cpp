/*
 * Tests the static Statistics2 facade: how it hands calls to its providers, when it holds them
 * back and how it keeps the player's context. Small providers write each call they get into one
 * shared vector, so order across providers can be compared directly. A context set before init
 * waits for it, while a later one goes out at once. The last test uses the real Firebase provider
 * to show what happens to a caller's parameter list.
 */
#include "analytics_fixture.h"
#include "services/analytics/providers/statistics2_firebase.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

// Names each call it receives, prefixed with its own name.
class CallNamer : public EmptyStatisticsProvider {
public:
    // The vector is held by reference, so it must outlive the last call reported to this provider.
    CallNamer(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(calls) {}

    void setUserData(const std::shared_ptr<StatisticsUserData>& data) override {
        calls_.push_back(name_ + ":setUserData " + data->playerId);
    }
    void logLevelUp(std::int32_t level) override { calls_.push_back(name_ + ":logLevelUp " + std::to_string(level)); }
    // An absent name is recorded as empty text, so these tests cannot tell it from an empty name.
    void logEvent(const std::optional<std::string>& name, const StatisticsParametersPtr&) override {
        calls_.push_back(name_ + ":logEvent " + name.value_or(""));
    }
    void logAhaMoment() override { calls_.push_back(name_ + ":logAhaMoment"); }
    void setCustomValue(const std::string& key, const StatisticsParameters::Value&) override {
        calls_.push_back(name_ + ":setCustomValue " + key);
    }

private:
    std::string name_;
    std::vector<std::string>& calls_;
};

class Statistics2Test : public AnalyticsFixture {
protected:
    // Two providers are needed to see the order between them. The vector is a member, so it
    // already exists when the constructor body passes it on.
    Statistics2Test() {
        Statistics2::addProvider(std::make_shared<CallNamer>("a", calls));
        Statistics2::addProvider(std::make_shared<CallNamer>("b", calls));
    }
    std::vector<std::string> calls;
};

// Each call goes through all providers before the next one starts. The key "Coins" arrives
// unchanged, so any lower-casing is left to a provider.
TEST_F(Statistics2Test, ACallReachesEveryProviderInRegistrationOrder) {
    Statistics2::logEvent("Open Scene", nullptr);
    Statistics2::setCustomValue("Coins", 150);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:logEvent Open Scene", "b:logEvent Open Scene",
                                               "a:setCustomValue Coins", "b:setCustomValue Coins"}));
}

// An equal level counts as no progress: with level 5 stored, 5 and 4 are ignored and 6 is passed
// on and stored.
TEST_F(Statistics2Test, ALevelUpNeedsAContextAndAHigherLevel) {
    Statistics2::logLevelUp(3);
    EXPECT_TRUE(calls.empty()) << "no user context yet";
    Statistics2::setPlayerContext({"p", 1, 5});
    Statistics2::init();
    // Drops the two setUserData entries that init has just produced, so the check below sees
    // level-ups only.
    calls.clear();
    for (std::int32_t level : {5, 4}) Statistics2::logLevelUp(level);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Statistics2::userData()->level, 5);
    Statistics2::logLevelUp(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:logLevelUp 6", "b:logLevelUp 6"}));
    EXPECT_EQ(Statistics2::userData()->level, 6);
}

// init comes first so that the context set during suppression is delivered at once. Contexts must
// still pass, or providers would hold stale player data once reporting resumes.
TEST_F(Statistics2Test, SuppressionDropsEveryReportButTheUserContext) {
    Statistics2::init();
    Statistics2::setDoNotReport(true);
    Statistics2::logEvent("e", nullptr);
    Statistics2::logAhaMoment();
    Statistics2::setCustomValue("k", 1);
    Statistics2::setCustomValue("k", std::string("v"));
    Statistics2::setPlayerContext({"p", 1, 5});
    Statistics2::logLevelUp(9);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:setUserData p", "b:setUserData p"}));
    EXPECT_EQ(Statistics2::userData()->level, 5) << "a suppressed level-up changes nothing";
}

TEST_F(Statistics2Test, AContextBeforeInitIsDeliveredOnceByInit) {
    Statistics2::setPlayerContext({"p", 1, 5});
    EXPECT_TRUE(calls.empty());
    Statistics2::init();
    Statistics2::init();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:setUserData p", "b:setUserData p"}));
    Statistics2::setPlayerContext({"q", 1, 5});
    // Two contexts to two providers make four calls; the second init above added none.
    EXPECT_EQ(calls.size(), 4u) << "after init every context is delivered at once";
}

TEST_F(Statistics2Test, AThrowingProviderStopsTheCallThere) {
    class Thrower : public EmptyStatisticsProvider {
        void logAhaMoment() override { throw std::runtime_error("down"); }
    };
    // Removes the providers registered by the fixture, which would otherwise add their own entries
    // ahead of this test's.
    Statistics2::resetForTests();
    Statistics2::addProvider(std::make_shared<CallNamer>("a", calls));
    Statistics2::addProvider(std::make_shared<Thrower>());
    Statistics2::addProvider(std::make_shared<CallNamer>("c", calls));
    // The exception passes through the facade to the caller, so "c" is never reached: one failing
    // provider cuts off those registered after it.
    EXPECT_THROW(Statistics2::logAhaMoment(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:logAhaMoment"}));
}

// The list is passed on by pointer and the provider writes into it, so a caller that reuses a list
// also sends the keys added earlier. Here "launch" and "level" follow the caller's "source".
TEST_F(AnalyticsFixture, TheCallersListKeepsTheKeysProvidersAdded) {
    Statistics2::addProvider(std::make_shared<Statistics2_Firebase>(senderTo(Statistics2_Firebase::JAVA_CLASS_NAME)));
    Statistics2::setPlayerContext({"p", 4, 2});
    Statistics2::init();
    const StatisticsParametersPtr list = parameters({{"source", text("board")}});
    Statistics2::logEvent("Open Scene", list);
    EXPECT_EQ(convertToString(list), R"([{"key":"source","type":2,"value":"board"},)"
                                     R"({"key":"launch","type":1,"value":4},{"key":"level","type":1,"value":2}])");
}

}  // namespace
}  // namespace bw::test
