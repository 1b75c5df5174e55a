/*
 * Drives the AppsFlyer, AppMetrica and Kochava providers against a fake plug-in host and compares
 * the JSON parcels they send, in order. A provider sends its Init parcel on construction, so tests
 * build one, call it and then read the journal, filtered by the plug-in's Java class. Plug-in
 * rules script replies or failures and have to be set before the call they affect. AppsFlyer's
 * static entry points work through process-wide state, which the fixture clears before and after
 * each test. Secrets are expected to be masked both in the parcels and in the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analytics_fixture.h"
#include "core/storage/key_value.h"
#include "core/ticker/each_second.h"
#include "platform/devices/plugins/plugin_rules.h"
#include "platform/engine/preferences.h"
#include "services/analytics/providers/soomla_ads.h"
#include "services/analytics/providers/statistics2_appmetrica.h"
#include "services/analytics/providers/statistics2_appsflyer.h"
#include "services/analytics/providers/statistics2_kochava.h"
#include "services/native/native_plugins.h"
#include "support/engine_fixture.h"

namespace bw::test {
namespace {

// The Java class is what tells the providers' parcels apart in the one shared journal.
constexpr std::string_view kAppsFlyer = PluginService<AppsFlyerMessage>::javaClass;
constexpr std::string_view kAppMetrica = PluginService<AppMetricaMessage>::javaClass;
constexpr std::string_view kKochava = PluginService<KochavaMessage>::javaClass;

// The providers over installed plug-ins, each sent parcel a journal line, with fresh preferences.
class DormantProvidersTest : public EngineFixture {
protected:
    // The plug-ins are installed first because the following lines, and later the providers, reach
    // them through NativePlugins::current().
    DormantProvidersTest() {
        NativePlugins::install(std::make_unique<NativePlugins>());
        NativePlugins::current().sdk.init();
        NativePlugins::current().callbacks.init();
        EachSecond::Instance();
        step(2);
        engine::Preferences::setCurrent(nullptr);
        Statistics2_AppsFlyer::resetProcessState();
    }
    // AppsFlyer's static state outlives a test, so it is cleared here as well, while the plug-ins
    // are still installed.
    ~DormantProvidersTest() override {
        Statistics2_AppsFlyer::resetProcessState();
        NativePlugins::install(nullptr);
    }

    // Replaces the rules of the plug-ins installed by the constructor. A rule meant to affect Init
    // has to be set before the provider is built.
    static void setRules(std::string_view rules) {
        NativePlugins::current().pluginHost.setRules(devices::PluginRules::parse(rules, "the test"));
    }
    // Later parcels only.
    void markJournal() { mark_ = NativePlugins::current().journal.lines().size(); }
    // The parcels the plug-in class received since the mark, each as JSON text.
    std::vector<std::string> parcelsTo(std::string_view javaClass) const {
        // One local copy supplies both iterators of the range below. The mark is an index into the
        // journal, so it stays valid as lines are added.
        const std::vector<std::string> lines = NativePlugins::current().journal.lines();
        return parcelsIn({lines.begin() + static_cast<std::ptrdiff_t>(mark_), lines.end()}, javaClass);
    }
    // Drops the first parcel on the assumption that it is Init. That holds when the provider was
    // built after the mark; with a later mark, a real event would be lost instead. An empty result
    // is returned as it is.
    std::vector<std::string> parcelsAfterInit(std::string_view javaClass) const {
        std::vector<std::string> parcels = parcelsTo(javaClass);
        if (!parcels.empty()) parcels.erase(parcels.begin());
        return parcels;
    }

    // Index of the first journal line that counts; 0 takes in everything since the fixture was
    // built.
    std::size_t mark_ = 0;

    // Without a store id the payment carries no native product at all, and without a price the
    // optional stays empty. The tests use both gaps to see which payments are reported.
    static RealMoneyPayment payment(std::optional<std::string> storeId, std::optional<InAppPrice> price,
                                    StatisticsParametersPtr extra = nullptr) {
        return RealMoneyPayment{"guid-1",
                                "crystals_10",
                                std::move(price),
                                "crystals",
                                storeId ? std::optional<INativeProduct>(INativeProduct{storeId}) : std::nullopt,
                                std::move(extra)};
    }
    static InnerMoneyPayment innerPayment() {
        return InnerMoneyPayment{"booster_1", 1, 25, "Crystals", "Store", nullptr};
    }
    static StatisticsParametersPtr pair(std::string_view key, std::string value) {
        auto list = std::make_shared<StatisticsParameters>();
        list->setString(key, std::move(value));
        return list;
    }
};

TEST_F(DormantProvidersTest, WithoutAConstructedProviderTheStaticEntriesDoNothing) {
    Statistics2_AppsFlyer::logDirectEvent("Offer", pair("OfferID", "sale_1"));
    std::vector<std::string> calls;
    Statistics2_AppsFlyer::getInviteLink("sms", "friends", [&](bool success, const std::optional<std::string>& url) {
        calls.push_back(std::string(success ? "ok " : "failed ") + url.value_or("none"));
    });
    // The callback has run before getInviteLink returns: with no provider there is no parcel to
    // wait for, so it gets false and no URL.
    EXPECT_EQ(calls, std::vector<std::string>{"failed none"}) << "answered at once";
    EXPECT_FALSE(Statistics2_AppsFlyer::isCrossPromoSupported());
    EXPECT_FALSE(
        Statistics2_AppsFlyer::openCrossPromoPackage("promo", ApplicationPackage{"", "com.other.game", "42", ""}));
    Statistics2_AppMetrica::logDirectEvent("any", nullptr);
    SoomlaAds::init({"soomla-key"});
    // Reads the whole journal, not one class, so it also shows that the fixture's own setup leaves
    // no lines behind.
    EXPECT_TRUE(NativePlugins::current().journal.lines().empty()) << "no parcel went anywhere";
}

TEST_F(DormantProvidersTest, AppsFlyerStartsWithItsKeysMaskedAndMapsTheConfiguredEvents) {
    Statistics2_AppsFlyer::Config config;
    config.isDebug = true;
    config.appToken = "af-token-123";
    config.appId = "id42";
    // An event passes if it is listed or has a rename entry. First goes out as it is, Second is
    // listed and becomes Third, Renamed is not listed but its entry sends it as Sent, and Other
    // matches neither and is dropped.
    config.events = {"First", "Second"};
    config.renameEvents = {{"Second", "Third"}, {"Renamed", "Sent"}};
    Statistics2_AppsFlyer appsFlyer(config);
    EXPECT_EQ(
        parcelsTo(kAppsFlyer),
        std::vector<std::string>{R"({"method":"Init","arguments":{"appToken":"***","isDebug":1,"appId":"***"}})"});
    EXPECT_TRUE(logContains(R"(AppsFlyer: Init {"appToken":"***","isDebug":1,"appId":"***"}/NONE)"));
    EXPECT_FALSE(logContains("af-token-123"));
    EXPECT_FALSE(Statistics2_AppsFlyer::supportsInvites()) << "no invite template";
    EXPECT_TRUE(Statistics2_AppsFlyer::isCrossPromoSupported());

    for (const char* name : {"First", "Second", "Renamed", "Other"}) appsFlyer.logEvent(std::string(name), nullptr);
    EXPECT_EQ(parcelsAfterInit(kAppsFlyer),
              (std::vector<std::string>{R"({"method":"Event","arguments":{"event":"First"}})",
                                        R"({"method":"Event","arguments":{"event":"Third"}})",
                                        R"({"method":"Event","arguments":{"event":"Sent"}})"}));
}

TEST_F(DormantProvidersTest, AppsFlyerLeavesOutTheNonVitalEventsWhenAskedTo) {
    // These follow the order of the calls in the loop below. The tutorial parcel carries the step
    // number 3 and the name, but not the duration of 1200 passed to logFirstSessionStep.
    const std::vector<std::string> nonVital = {
        R"({"method":"LevelUp","arguments":{"level":7}})",
        R"({"method":"InAppPurchase","arguments":{"productId":"booster_1","category":"Store","price":25,"quantity":1,"type":"Crystals"}})",
        R"({"method":"Event","arguments":{"event":"Tutorial"},"data":{"list":[{"key":"Step","type":1,"value":3},{"key":"Status","type":2,"value":"finish"},{"key":"Name","type":2,"value":"Merge"}]}})",
        R"({"method":"TutorialCompleted","arguments":{}})"};
    const std::vector<std::string> vital = {
        R"({"method":"RealPayment","arguments":{"event":"Purchase","transaction":"GPA.1","category":"crystals","price":4.99,"productId":"crystals_10","currency":"USD"}})",
        R"({"method":"Event","arguments":{"event":"Listed"},"data":{"list":[{"key":"k","type":2,"value":"v"}]}})"};
    // Each pass builds a new provider. Moving the mark first keeps the parcels of the first pass
    // out of the second, and puts the new Init at the front, where parcelsAfterInit removes it.
    for (const bool disabled : {false, true}) {
        markJournal();
        Statistics2_AppsFlyer::Config config;
        config.events = {"Listed"};
        config.disableNonVitalEvents = disabled;
        Statistics2_AppsFlyer appsFlyer(config);
        appsFlyer.logLevelUp(7);
        appsFlyer.logInnerMoneyPayment(innerPayment());
        appsFlyer.logFirstSessionStep(3, "Merge", 1200);
        appsFlyer.logAhaMoment();
        appsFlyer.logRealMoneyPayment(payment("GPA.1", InAppPrice(4.99, "USD")));
        // A payment without a price produces no parcel in either pass, which is why GPA.2 is
        // missing from both lists.
        appsFlyer.logRealMoneyPayment(payment("GPA.2", std::nullopt));
        appsFlyer.logEvent(std::string("Listed"), pair("k", "v"));
        // With the option off, four non-vital parcels come before the two vital ones; with it on,
        // just the payment and the listed event remain.
        std::vector<std::string> expected = disabled ? std::vector<std::string>{} : nonVital;
        expected.insert(expected.end(), vital.begin(), vital.end());
        EXPECT_EQ(parcelsAfterInit(kAppsFlyer), expected) << (disabled ? "non-vital off" : "all events");
    }
}

TEST_F(DormantProvidersTest, AppsFlyerInviteLinksAndCrossPromotionGoThroughTheNewestProvider) {
    // The fake plug-in answers CreateInviteLink two frames later, through the callback named in
    // the request, so the link arrives asynchronously.
    setRules(R"({"methods": [{"class": "com/ploxa/analytics/appsflyer/UAppsFlyer", "method": "processParcel",
        "replies": [{"request": "CreateInviteLink", "key": "callback", "frames": 2,
                     "arguments": {"url": "https://invite.example/abcdefgh"}}]}]})");
    Statistics2_AppsFlyer::Config config;
    // The template is what makes supportsInvites true; the earlier AppsFlyer test leaves it unset
    // and expects false.
    config.inviteTemplate = "tpl";
    Statistics2_AppsFlyer appsFlyer(config);
    EXPECT_TRUE(Statistics2_AppsFlyer::supportsInvites());
    std::vector<std::string> calls;
    Statistics2_AppsFlyer::getInviteLink("sms", "friends", [&](bool success, const std::optional<std::string>& url) {
        calls.push_back(std::string(success ? "ok " : "failed ") + url.value_or("none"));
    });
    EXPECT_TRUE(calls.empty()) << "the plug-in answers later";
    // Frames have to be stepped for the reply to be delivered. The bound of 30 lets a lost reply
    // fail the test instead of hanging it.
    stepUntil([&] { return !calls.empty(); }, 30);
    EXPECT_EQ(calls, std::vector<std::string>{"ok https://invite.example/abcdefgh"});
    EXPECT_TRUE(logContains("Receive AppsFlyer url: https***"));
    EXPECT_FALSE(logContains("abcdefgh"));

    EXPECT_TRUE(
        Statistics2_AppsFlyer::openCrossPromoPackage("promo", ApplicationPackage{"", "com.other.game", "42", ""}));
    const std::vector<std::string> parcels = parcelsTo(kAppsFlyer);
    // Init, CreateInviteLink and OpenCrossPromo, in that order.
    ASSERT_EQ(parcels.size(), 3u);
    // The callback value is made at run time, so the parcel is checked by its beginning and by the
    // channel and campaign part, not as a whole.
    EXPECT_EQ(parcels[1].rfind(R"({"method":"CreateInviteLink","arguments":{"callback":)", 0), 0u) << parcels[1];
    EXPECT_NE(parcels[1].find(R"("channel":"sms","campaign":"friends")"), std::string::npos) << parcels[1];
    EXPECT_EQ(
        parcels[2],
        R"({"method":"OpenCrossPromo","arguments":{"iosPackage":"42","androidPackage":"com.other.game","campaign":"promo"}})");

    // The configuration lists no events, so logEvent would drop this name; logDirectEvent bypasses
    // that filter.
    Statistics2_AppsFlyer::logDirectEvent("Offer", pair("OfferID", "sale_1"));
    EXPECT_EQ(
        parcelsTo(kAppsFlyer).back(),
        R"({"method":"Event","arguments":{"event":"Offer"},"data":{"list":[{"key":"OfferID","type":2,"value":"sale_1"}]}})")
        << "a direct event needs no configured name";
}

TEST_F(DormantProvidersTest, AnInviteReplyWithoutAUrlIsAFailure) {
    setRules(R"({"methods": [{"class": "com/ploxa/analytics/appsflyer/UAppsFlyer", "method": "processParcel",
        "replies": [{"request": "CreateInviteLink", "key": "callback", "frames": 1, "arguments": {}}]}]})");
    Statistics2_AppsFlyer::Config config;
    config.inviteTemplate = "tpl";
    Statistics2_AppsFlyer appsFlyer(config);
    std::vector<std::string> calls;
    // A reply does arrive here, but without a url argument. The caller is still answered, with
    // false and no URL, so it is not left waiting.
    Statistics2_AppsFlyer::getInviteLink("sms", "friends", [&](bool success, const std::optional<std::string>& url) {
        calls.push_back(std::string(success ? "ok " : "failed ") + url.value_or("none"));
    });
    stepUntil([&] { return !calls.empty(); }, 30);
    EXPECT_EQ(calls, std::vector<std::string>{"failed none"});
}

TEST_F(DormantProvidersTest, AppMetricaReportsAStoreTransactionOnceAlsoAfterARestart) {
    // The writer's entry is expected at the end of payment_succeed, after the payment's own extra
    // parameters and the standard fields.
    const auto writer = [](StatisticsParameters& list) { list.setString("build", "dev"); };
    {
        Statistics2_AppMetrica metrica({"metrica-key", false, writer});
        metrica.logRealMoneyPayment(payment("GPA.7", InAppPrice(4.99, "USD"), pair("referer", "Store")));
        // The same transaction id again, this time within one provider's life: one RealPayment and
        // one payment_succeed are expected in total.
        metrica.logRealMoneyPayment(payment("GPA.7", InAppPrice(4.99, "USD")));
    }
    EXPECT_EQ(
        parcelsTo(kAppMetrica),
        (std::vector<std::string>{
            R"({"method":"Init","arguments":{"apiKey":"***"}})",
            R"({"method":"RealPayment","arguments":{"event":"Purchase","transaction":"GPA.7","category":"crystals","price":4.99,"productId":"crystals_10","currency":"USD"}})",
            R"({"method":"Event","arguments":{"event":"payment_succeed"},"data":{"list":[{"key":"referer","type":2,"value":"Store"},{"key":"inapp_id","type":2,"value":"crystals_10"},{"key":"currency","type":2,"value":"USD"},{"key":"price","type":2,"value":"4.99"},{"key":"price_full","type":2,"value":"4.99USD"},{"key":"inapp_type","type":2,"value":"crystals"},{"key":"transaction","type":2,"value":"GPA.7"},{"key":"build","type":2,"value":"dev"}]}})"}));

    markJournal();
    // The first provider has been destroyed, so GPA.7 can be recognised solely from the ids kept
    // in the preferences.
    Statistics2_AppMetrica restarted({"metrica-key", false, nullptr});
    restarted.logRealMoneyPayment(payment("GPA.7", InAppPrice(4.99, "USD")));
    // A payment without a price is skipped and its id is not remembered. Otherwise the priced
    // GPA.8 below would be taken for a duplicate and lost.
    restarted.logRealMoneyPayment(payment("GPA.8", std::nullopt));
    EXPECT_EQ(parcelsAfterInit(kAppMetrica), std::vector<std::string>{}) << "reported before; no price";
    restarted.logRealMoneyPayment(payment("GPA.8", InAppPrice(1, "EUR")));
    // RealPayment and payment_succeed for GPA.8.
    EXPECT_EQ(parcelsAfterInit(kAppMetrica).size(), 2u);
    // Ids are stored as one comma-separated string in the order they were reported, under the name
    // KeyValue derives from the key.
    EXPECT_EQ(engine::Preferences::current().getString(
                  KeyValue::storedName(Statistics2_AppMetrica::KEY_REPORTED_TRANSACTIONS)),
              "GPA.7,GPA.8");
}

TEST_F(DormantProvidersTest, AppMetricaReportsEveryPaymentWithoutAStoreRecord) {
    Statistics2_AppMetrica metrica({"metrica-key", false, nullptr});
    metrica.logRealMoneyPayment(payment(std::nullopt, InAppPrice(1, "EUR")));
    metrica.logRealMoneyPayment(payment(std::nullopt, InAppPrice(1, "EUR")));
    // Two payments at two parcels each make four: without a store id there is no duplicate check,
    // and nothing is added to the stored list.
    EXPECT_EQ(parcelsAfterInit(kAppMetrica).size(), 4u) << "an empty id tells no payment from another";
    EXPECT_EQ(engine::Preferences::current().getString(
                  KeyValue::storedName(Statistics2_AppMetrica::KEY_REPORTED_TRANSACTIONS)),
              "");
}

TEST_F(DormantProvidersTest, AppMetricaTurnsEachOperationIntoItsEvent) {
    Statistics2_AppMetrica metrica({"metrica-key", true, nullptr});
    // The calls capture the provider by reference and run later, in the loop. An empty parcel text
    // means that the operation must send nothing.
    const struct {
        std::function<void()> call;
        std::string parcel;
    } cases[] = {
        {[&] { metrica.logRealMoneyPaymentCancel(payment("GPA.1", std::nullopt)); },
         R"({"method":"Event","arguments":{"event":"Purchase Canceled"},"data":{"list":[{"key":"productId","type":2,"value":"crystals_10"},{"key":"category","type":2,"value":"crystals"}]}})"},
        {[&] { metrica.logRealMoneyPaymentInitiated(payment("GPA.1", InAppPrice(0.99, "USD"))); },
         R"({"method":"Event","arguments":{"event":"Purchase Initiated"},"data":{"list":[{"key":"productId","type":2,"value":"crystals_10"},{"key":"category","type":2,"value":"crystals"},{"key":"price","type":2,"value":"0.99USD"}]}})"},
        {[&] { metrica.logInnerMoneyPayment(innerPayment()); },
         R"({"method":"Event","arguments":{"event":"inner_currency_transaction"},"data":{"list":[{"key":"productId","type":2,"value":"booster_1"},{"key":"category","type":2,"value":"Store"},{"key":"price","type":1,"value":25},{"key":"quantity","type":1,"value":1},{"key":"currency","type":2,"value":"Crystals"}]}})"},
        {[&] { metrica.logFirstSessionStep(4, "Board", 2147483649LL); },
         R"({"method":"Event","arguments":{"event":"tutorial"},"data":{"list":[{"key":"step_number","type":1,"value":4},{"key":"step","type":2,"value":"4_Board"},{"key":"step_duration","type":1,"value":-2147483647}]}})"},
        {[&] { metrica.logEvent(std::string("Any Name"), nullptr); },
         R"({"method":"Event","arguments":{"event":"Any Name"},"data":{"list":[]}})"},
        {[&] { metrica.logAhaMoment(); },
         R"({"method":"Event","arguments":{"event":"tutorial_finish"},"data":{"list":[]}})"},
        {[&] { metrica.logLevelUp(3); }, ""},
    };
    for (const auto& [call, parcel] : cases) {
        // Moving the mark before every call isolates its parcel, so Init needs no special handling
        // here.
        markJournal();
        call();
        EXPECT_EQ(parcelsTo(kAppMetrica),
                  parcel.empty() ? std::vector<std::string>{} : std::vector<std::string>{parcel});
    }
    EXPECT_TRUE(logContains(R"(AppMetrica: Init {"apiKey":"***"}/NONE)"));
    EXPECT_FALSE(logContains("metrica-key"));
}

TEST_F(DormantProvidersTest, KochavaSendsItsFixedEventsAlwaysAndTheOthersWhenListed) {
    // Listed is the one configured name and governs logEvent alone; the aha moment, level win,
    // inner purchase and real payment go out without being listed. GPA.4 has no price, Unlisted is
    // not configured, and logLevelUp has no Kochava parcel, so eight calls give five parcels after
    // Init.
    Statistics2_Kochava kochava({true, "kochava-token", {"Listed"}});
    kochava.logAhaMoment();
    kochava.logLevelWin(12, nullptr);
    kochava.logInnerMoneyPayment(innerPayment());
    kochava.logRealMoneyPayment(payment("GPA.3", InAppPrice(2, "USD")));
    kochava.logRealMoneyPayment(payment("GPA.4", std::nullopt));
    kochava.logEvent(std::string("Listed"), pair("k", "v"));
    kochava.logEvent(std::string("Unlisted"), pair("k", "v"));
    kochava.logLevelUp(3);
    EXPECT_EQ(
        parcelsTo(kKochava),
        (std::vector<std::string>{
            R"({"method":"Init","arguments":{"appToken":"***","isDebug":1}})",
            R"({"method":"Event","arguments":{"event":"Aha Moment"}})",
            R"({"method":"Event","arguments":{"event":"Level Win"},"data":{"list":[{"key":"level","type":1,"value":12}]}})",
            R"({"method":"Event","arguments":{"event":"Inner Purchase"},"data":{"list":[{"key":"productId","type":2,"value":"booster_1"},{"key":"category","type":2,"value":"Store"},{"key":"price","type":1,"value":25},{"key":"quantity","type":1,"value":1},{"key":"type","type":2,"value":"Crystals"}]}})",
            R"({"method":"RealPayment","arguments":{"event":"Purchase","transaction":"GPA.3","price":2.0,"productId":"crystals_10","currency":"USD"}})",
            R"({"method":"Event","arguments":{"event":"Listed"},"data":{"list":[{"key":"k","type":2,"value":"v"}]}})"}));
    EXPECT_TRUE(logContains(R"(Kochava: Init {"appToken":"***","isDebug":1})"));
    EXPECT_FALSE(logContains("kochava-token"));
}

TEST_F(DormantProvidersTest, ASendFailureIsLoggedAndSwallowed) {
    // The class lookup fails from the start, so the Init parcel sent by the constructor is
    // affected as well as the later event.
    setRules(R"({"classes": [{"class": "com/ploxa/analytics/kochava/UKochava", "lookup": "missing"}]})");
    Statistics2_Kochava kochava({false, "kochava-token", {}});
    kochava.logAhaMoment();
    // Neither call may throw into the caller: nothing reaches the plug-in, and the failure shows
    // up in the log at Exception level.
    EXPECT_TRUE(parcelsTo(kKochava).empty());
    EXPECT_TRUE(logContains("Class not found: com/ploxa/analytics/kochava/UKochava", engine::LogLevel::Exception));
}

}  // namespace
}  // namespace bw::test
