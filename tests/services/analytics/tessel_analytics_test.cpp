/*
 * Checks that analytics counters are kept per player and survive both a change of player and a
 * restart. Each log-in passes a small game API with a fixed player ID to the store's init and runs
 * it to the end, after which counters can be read and set. A second store object plays the part of
 * a restarted game, since it can only know what was saved.
 */
#include "services/analytics/tessel_analytics.h"
#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace bw::test {
namespace {

// Supplies only the player ID. Asking for the scene throws, so a store that came to depend on one
// would fail here at once.
class FixedPlayerApi : public ITesselGameApi {
public:
    explicit FixedPlayerApi(std::string id) : id_(std::move(id)) {}
    engine::Scene& activeScene() const override { throw std::logic_error("no scene here"); }
    ISubjectContext* context() const override { return nullptr; }
    std::optional<std::string> playerId() const override { return id_; }

private:
    std::string id_;
};

class TesselAnalyticsTest : public EngineFixture {
protected:
    // Preferences, settings and the key prefix are static, so they are set afresh for each test,
    // before SecuredKeyValue is initialised on top of them.
    TesselAnalyticsTest() {
        engine::Preferences::setCurrent(nullptr);
        engine::Settings::set("store.nameSuffix", "Abcde");
        engine::Settings::set("store.passSuffix", "Wxyz");
        KeyValue::setPrefix("bellwick");
        SecuredKeyValue::init("device-1");
    }
    ~TesselAnalyticsTest() override {
        engine::Settings::clear();
        engine::Preferences::setCurrent(nullptr);
    }

    // Counters may be read only after init has completed, so the helper waits for it and does not
    // just start it.
    void logIn(TesselAnalytics& store, const std::string& playerId) {
        stepUntilCompleted(store.init(std::make_shared<FixedPlayerApi>(playerId)));
    }
};

TEST_F(TesselAnalyticsTest, EachPlayerKeepsItsOwnCountersAcrossLogInsInOneProcess) {
    TesselAnalytics store;
    logIn(store, "player-A");
    EXPECT_EQ(store.getIntDataKey("retentionDays"), 0) << "a new device";
    store.setDataKey("rewardedImpressions", 3);
    // Gives the store time to save A's value before the next log-in replaces the document in
    // memory.
    step(3);

    // A log-in as another player loads that player's document (the counters used to go to the first one's).
    logIn(store, "player-B");
    EXPECT_EQ(store.fullKey(), "tessel.analytics.store.player-B");
    EXPECT_EQ(store.getIntDataKey("rewardedImpressions"), 0);
    store.setDataKey("rewardedImpressions", 7);
    step(3);

    // Nothing is in this object's memory, so reading 3 for A and 7 for B proves that both
    // documents were saved under separate keys.
    TesselAnalytics restarted;
    logIn(restarted, "player-A");
    EXPECT_EQ(restarted.getIntDataKey("rewardedImpressions"), 3);
    logIn(restarted, "player-B");
    EXPECT_EQ(restarted.getIntDataKey("rewardedImpressions"), 7);
}

TEST_F(TesselAnalyticsTest, TheSamePlayerAgainKeepsTheDocumentInMemory) {
    TesselAnalytics store;
    logIn(store, "player-A");
    store.setDataKey("interstitialImpressions", 2);
    // No step runs between setting the counter and this log-in, so the 2 has to come from memory;
    // a reload here could lose a change not yet saved.
    logIn(store, "player-A");
    EXPECT_EQ(store.getIntDataKey("interstitialImpressions"), 2);
}

// A document with no "data", or with text where a number belongs, must still load: its counter
// reads as 0 instead of failing.
TEST(AnalyticsStoreTest, ADocumentWithoutDataOrWithTextCountersReadsThemAsZero) {
    const struct {
        const char* json;
        std::int32_t rewarded;
    } cases[] = {
        {R"({})", 0}, {R"({"data":{"rewardedImpressions":"x"}})", 0}, {R"({"data":{"rewardedImpressions":4}})", 4}};
    for (const auto& [json, rewarded] : cases) {
        const AnalyticsStore store = JSONObject::read<AnalyticsStore>(JSONObject::createFromString(json));
        EXPECT_EQ(store.getIntDataKey("rewardedImpressions"), rewarded) << json;
    }
    AnalyticsStore store;
    // Works on a store that was never loaded, so the "data" object is created by the first write.
    store.setDataKey("retentionDays", 5);
    EXPECT_EQ(store.toJSON().ToString(), R"({"data":{"retentionDays":5}})");
}

}  // namespace
}  // namespace bw::test
