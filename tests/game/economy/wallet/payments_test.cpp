/*
 * Checks buying with real money through a fake store, from the price list and the registered
 * products to the granted benefit, the stored transaction and the analytics report. PurchaseFlow
 * starts a purchase, the store answers after a set number of frames, and the callback then
 * receives the result, so tests must step the loop to see a store answer. Tests that need a price
 * list install it before they use PaymentsManager or start a purchase. The store and the manager
 * are shared state and are reset around each test.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <functional>

#include "game/economy/wallet/crystals_manager.h"
#include "game/economy/wallet/payment_transaction.h"
#include "game/economy/wallet/payments_manager.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "game/economy/wallet/product_id.h"
#include "game/economy/wallet/purchase_flow.h"
#include "platform/devices/fake_store.h"
#include "platform/engine/engine.h"
#include "support/economy/economy_fixture.h"
#include "support/log_capture.h"

namespace bw {
namespace {

using devices::FakeStore;
using devices::StoreProduct;

class PaymentsTest : public test::EconomyFixture {
protected:
    // The store sells the packaged products.
    PaymentsTest() {
        // getenv returns null when the variable is not set, and the data path then stays as it is.
        if (const char* dataDir = std::getenv("BW_DATA_DIR"))
            engine::Engine::current().application().setDataPath(dataDir);
        FakeStore::reset();
        PaymentsManager::installForTests(nullptr);
        CrystalsManager::Instance().init();
    }
    ~PaymentsTest() override {
        PaymentsManager::installForTests(nullptr);
        FakeStore::reset();
    }
    static void priceList(std::string_view json) {
        PricelistManager::Instance().setNewPriceList(
            std::make_shared<const FullPriceList>(FullPriceList::fromJSON(JSONObject::createFromString(json))));
    }
    // Crystal packs "crystals_<n>" of n dollars and 50 n crystals, for each n.
    static std::string crystalPacks(std::initializer_list<int> dollars) {
        // The argument must hold at least one number: the closing part begins with a comma and
        // would otherwise directly follow the opening bracket, which is not valid JSON.
        std::string list = R"({"payments": [)";
        for (const int n : dollars) {
            // The text ends with a bracket before the first pack and with a brace after each one,
            // so a comma is added only between packs.
            if (list.back() == '}') list += ",";
            // Doubled braces are how fmt writes literal ones. For n = 10 this gives crystals_10 at
            // 10 dollars with 500 crystals.
            list += fmt::format(R"({{"productId": "crystals_{}", "dollarPrice": {}, "benefit": {{"crystals": {}}}}})",
                                n, n, 50 * n);
        }
        // The offer p_2 is added to each list. It has 100 crystals of its own and 300 under the
        // extra starter_pack, so a test can tell which benefit was granted.
        return list + R"(, {"productId": "p_2", "dollarPrice": 2, "benefit": {"crystals": 100},
            "extraBenefits": [{"productId": "starter_pack", "benefit": {"crystals": 300}}]}]})";
    }
    void addPayment(std::int32_t dollars, std::int64_t date) {
        // The product is the same for each payment, because the statistics tested here depend only
        // on the dollars and the dates.
        record().coreData->transactions.push_back(PaymentTransaction{"crystals_1", "", dollars, date, true}.toRecord());
    }
    std::vector<bool> results;
};

TEST_F(PaymentsTest, ThePacksOfThePriceListThatTheStoreSellsAreRegistered) {
    // The capture must exist before the manager is first used, or the message about the missing
    // product would be lost.
    test::LogCapture log;
    priceList(crystalPacks({1, 2, 5, 10, 20, 40, 100}));
    // crystals_5 is left out on purpose: it is in the price list but the store does not sell it.
    FakeStore::setProducts(std::vector<StoreProduct>{{"crystals_1", "s1", 0.99, "USD"},
                                                     {"crystals_2", "s2", 1.99, "USD"},
                                                     {"crystals_10", "s10", 9.99, "USD"},
                                                     {"crystals_20", "s20", 19.99, "USD"},
                                                     {"crystals_40", "s40", 39.99, "USD"},
                                                     {"crystals_100", "s100", 99.99, "USD"},
                                                     {"p_2", "p2", 1.99, "USD"}});
    PaymentsManager& payments = PaymentsManager::Instance();
    ASSERT_TRUE(payments.getPurchase("crystals_1")) << "registered though not listed";
    EXPECT_EQ(payments.getPurchase("p_2")->type, CoinsPurchase::Type::Offers);
    EXPECT_FALSE(payments.getPurchase("crystals_5")) << "the store lacks it";
    EXPECT_TRUE(log.contains("the store has no product crystals_5"));

    const auto list = payments.getCrystalsList();
    std::vector<std::string> ids;
    for (const auto& pack : list) ids.push_back(pack.product->id);
    EXPECT_EQ(ids,
              (std::vector<std::string>{"crystals_2", "crystals_10", "crystals_20", "crystals_40", "crystals_100"}));
    // With crystals_1 not listed and crystals_5 missing, crystals_10 sits at index 1 and
    // crystals_40 at index 3. The marks stay with these products and do not move with the
    // positions.
    EXPECT_EQ(list[1].offer, CoinsPurchase::Offer::MostPopular) << "crystals_10 stays the most popular";
    EXPECT_EQ(list[3].offer, CoinsPurchase::Offer::BestOffer) << "crystals_40 stays the best offer";
    EXPECT_EQ(list[0].offer, CoinsPurchase::Offer::None);
    EXPECT_EQ(list[2].product->price.text(), "$19.99");
}

TEST_F(PaymentsTest, ACrystalPackConfirmsItsCrystals) {
    priceList(crystalPacks({10}));
    PaymentsManager& payments = PaymentsManager::Instance();
    const CoinsPurchase* pack = payments.getPurchase(ProductId::InApp_Crystals10);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->getGift("").crystals, 500);
    const PaymentConfirmationInfo* info = payments.getConfirmationInfo("crystals_10");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->quantity, 500);
    EXPECT_EQ(info->icon, PaymentConfirmationInfo::Icon::Crystals);
    // The placeholder is still unfilled here; the number itself is in quantity.
    EXPECT_EQ(info->successLabel, "+{added_count} crystals");
    EXPECT_EQ(info->failLabel, "+0");
    const auto offer = payments.getPurchase("p_2")->confirmationInfo();
    EXPECT_EQ(offer.icon, PaymentConfirmationInfo::Icon::Coins);
    EXPECT_EQ(offer.successLabel, "");
}

TEST_F(PaymentsTest, PayerStatisticsReadTheRecordsPayments) {
    // Without payments the statistics answer 0 or false instead of failing.
    EXPECT_EQ(PaymentsManager::getTotalCheck(), 0);
    EXPECT_EQ(PaymentsManager::getHighestCheck(0), 0);
    EXPECT_FALSE(PaymentsManager::hasMadeRealPayments());
    EXPECT_EQ(PaymentsManager::getLastPaymentDate(), 0);
    addPayment(20, 1000);
    addPayment(5, 2000);
    addPayment(2, 3000);
    EXPECT_EQ(PaymentsManager::getTotalCheck(), 27);
    // The argument limits the check to the latest payments. Of 20, 5 and 2, the last two have a
    // maximum of 5; 0 means no limit, and 9 exceeds the three payments and so covers them all,
    // both giving 20.
    EXPECT_EQ(PaymentsManager::getHighestCheck(0), 20);
    EXPECT_EQ(PaymentsManager::getHighestCheck(2), 5);
    EXPECT_EQ(PaymentsManager::getHighestCheck(9), 20);
    EXPECT_TRUE(PaymentsManager::hasMadeRealPayments());
    EXPECT_EQ(PaymentsManager::getLastPaymentDate(), 3000);
}

TEST_F(PaymentsTest, AStorePurchaseGrantsItsBenefitAndRecordsThePaymentOnce) {
    priceList(crystalPacks({10}));
    // The store answers only on the third frame, which leaves time to try a second purchase while
    // the first is open.
    FakeStore::setPolicy(FakeStore::Policy::Succeed, 3);
    const std::int32_t before = record().coreData->crystals;
    PurchaseFlow::purchase(
        ProductId::getInAppProduct("p_2"),
        [] {
            PaymentParams params(RefererCategory::GameStore, "offer");
            params.extraId = "starter_pack";
            return params;
        }(),
        std::nullopt, [this](bool success) { results.push_back(success); });
    // This purchase is refused at once, so its false arrives before the first purchase's true.
    PurchaseFlow::purchase(ProductId::getInAppProduct("crystals_10"), PaymentParams(), std::nullopt,
                           [this](bool success) { results.push_back(success); });
    EXPECT_EQ(results, std::vector<bool>{false}) << "one purchase at a time";
    loop.step(2);
    EXPECT_EQ(results, std::vector<bool>{false}) << "the store answers after 3 frames";
    loop.step();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    // The extra's 300 crystals replace the product's own 100 and are not added to them; otherwise
    // the gain would be 400.
    EXPECT_EQ(record().coreData->crystals, before + 300) << "the extra's benefit";
    ASSERT_EQ(record().coreData->transactions.size(), 1u);
    const PaymentTransaction payment = PaymentTransaction::read(record().coreData->transactions[0]);
    EXPECT_EQ(payment.productId, "p_2");
    EXPECT_EQ(payment.variation, "starter_pack");
    EXPECT_EQ(payment.dollarPrice, 2);
    EXPECT_TRUE(payment.sandbox);
    EXPECT_EQ(queuedParams("economics.transactions.store-purchase"),
              (std::vector<std::string>{R"({"productId":"p_2","extraId":"starter_pack","giftVersion":1})"}));
}

TEST_F(PaymentsTest, AFailedOrCancelledOrUnsoldPurchaseChangesNothing) {
    priceList(crystalPacks({10}));
    const std::string before = record().toApiPlayer().toJSON().ToString();
    for (const auto policy : {FakeStore::Policy::Fail, FakeStore::Policy::Cancel}) {
        FakeStore::setPolicy(policy, 2);
        PurchaseFlow::purchase(ProductId::getInAppProduct("crystals_10"), PaymentParams(), std::nullopt,
                               [this](bool success) { results.push_back(success); });
        // The loop must wait for each purchase to end, because a new one is refused while another
        // is open and the Cancel case would then never reach the store.
        ASSERT_TRUE(loop.stepUntil([&] { return !PurchaseFlow::isPurchasing(); }));
    }
    // The store would now accept a purchase, so the next two refusals come from the missing
    // product and the unknown extra. Both callbacks run without a frame being stepped.
    FakeStore::setPolicy(FakeStore::Policy::Succeed, 1);
    PurchaseFlow::purchase(std::nullopt, PaymentParams(), std::nullopt,
                           [this](bool success) { results.push_back(success); });
    PaymentParams unknownExtra;
    unknownExtra.extraId = "no_such_extra";
    PurchaseFlow::purchase(ProductId::getInAppProduct("p_2"), unknownExtra, std::nullopt,
                           [this](bool success) { results.push_back(success); });
    EXPECT_EQ(results, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(record().toApiPlayer().toJSON().ToString(), before);
    EXPECT_TRUE(queued().empty());
}

TEST_F(PaymentsTest, TheStoreReadsItsPackagedProducts) {
    for (const auto id : ProductId::InApps_Crystals) EXPECT_TRUE(FakeStore::product(id)) << id;
    for (const auto id : ProductId::InApps_OffersIds) EXPECT_TRUE(FakeStore::product(id)) << id;
    EXPECT_EQ(FakeStore::product("crystals_10")->price, 9.99);
    EXPECT_FALSE(FakeStore::product("breakdown_x3"));
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// Notes what the record and the queue held when the payment was reported.
class PaymentReportProbe : public test::RecordingAnalytics {
public:
    // Takes a function and not a number, because the queue has to be counted at the moment of the
    // report.
    explicit PaymentReportProbe(std::function<std::size_t()> queuedPurchases)
        : queuedPurchases_(std::move(queuedPurchases)) {}
    void logRealMoneyPayment(const RealMoneyPaymentInfo& payment, RefererCategory /*referer*/,
                             const std::optional<InGameEventInfo>& /*currentEvent*/) override {
        // Reads the record and the queue during the call, since both change once the purchase goes
        // on. The base method is not called, so the report is kept only here.
        reports.push_back({payment.gameProductId, payment.dollarPrice, payment.gift != nullptr,
                           Api::Instance().currentPlayer()->coreData->transactions.size(), queuedPurchases_()});
    }
    struct Report {
        std::string productId;
        std::int32_t dollarPrice;
        bool hasGift;
        std::size_t transactions;
        std::size_t queuedPurchases;
        bool operator==(const Report&) const = default;
    };
    std::vector<Report> reports;

private:
    std::function<std::size_t()> queuedPurchases_;
};

TEST_F(PaymentsTest, ThePaymentIsReportedBeforeItsSandboxPurchaseIsQueued) {
    priceList(crystalPacks({10}));
    PaymentReportProbe probe([this] { return queuedParams("economics.transactions.store-purchase").size(); });
    // Replaces the fixture's recorder. The probe is a local object, so the recorder is installed
    // again at the end, before the probe is destroyed.
    EconomyAnalytics::install(&probe);
    FakeStore::setPolicy(FakeStore::Policy::Succeed, 1);
    PurchaseFlow::purchase(ProductId::getInAppProduct("crystals_10"), PaymentParams(), std::nullopt,
                           [this](bool success) { results.push_back(success); });
    // The store answers after one frame, so two steps are enough to finish the purchase.
    loop.step(2);
    EXPECT_EQ(results, std::vector<bool>{true});
    // The two zeros show the order: at the report neither a transaction nor a queued purchase
    // existed, while the record holds one transaction afterwards.
    EXPECT_EQ(probe.reports, (std::vector<PaymentReportProbe::Report>{{"crystals_10", 10, true, 0, 0}}));
    ASSERT_EQ(record().coreData->transactions.size(), 1u);
    EXPECT_TRUE(PaymentTransaction::read(record().coreData->transactions[0]).sandbox);
    EconomyAnalytics::install(&analytics);
}

}  // namespace
}  // namespace bw
