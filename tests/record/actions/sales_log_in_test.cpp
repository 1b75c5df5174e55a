/*
 * Runs sales and daily deals through a real log-in against a local game server and checks the
 * state on both sides. Tests usually log in, deliver() the queued actions, change the level or the
 * time, and then read the server's stored record. Device and server clocks are shifted together,
 * so time limits can be crossed without waiting. The sale and deal managers outlive a single test,
 * so the fixture resets them before and after each one. A last test checks that economy saves
 * survive being stored and rebuilt.
 */
#include "session/social/login_fixture.h"

#include <atomic>
#include <chrono>

#include "game/economy/common/record_parts.h"
#include "game/economy/economy_pending_actions.h"
#include "game/economy/offers/offer_store.h"
#include "game/economy/offers/player_daily_deals.h"
#include "game/economy/sales/sale_history.h"
#include "gameserver/player_database.h"
#include "record/actions/pending_action_registry.h"
#include "record/pending/pending_action_parcel.h"
#include "screens/economy/sales/sale_manager.h"
#include "screens/economy/sales/starter_pack_offers.h"
#include "screens/store/daily_deals_manager.h"

namespace bw {
namespace {

// Milliseconds, the unit that advance() and the server's clock use.
constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;

// The game's price list (the game server's) with a stand-in store connection that confirms every purchase the
// way the purchase flow does and records it as a payment.
class RecordingStore final : public IOfferStore {
public:
    // The price list is only referenced, so it must outlive this store.
    explicit RecordingStore(IOfferStore& priceList) : priceList_(priceList) {}

    std::optional<OfferProduct> paymentPurchaseById(const std::string& productId) const override {
        return priceList_.paymentPurchaseById(productId);
    }
    std::optional<std::string> storePrice(const std::string& productId) const override {
        return priceList_.storePrice(productId);
    }
    // Everything happens inside the call: totals, payment, confirmation, then the answer. A
    // product the price list lacks counts as 0 dollars and is still confirmed.
    void buy(const OfferPayment& payment, std::function<void(bool)> done) override {
        const auto product = paymentPurchaseById(payment.productId);
        const std::int32_t dollars = product ? product->dollarPrice : 0;
        stats_.totalSpend += dollars;
        stats_.highestCheck = std::max(stats_.highestCheck, dollars);
        stats_.lastPaymentTime = BackendTime::Now().asBackendTime();
        // Recorded before the confirmation, so code that runs on it already sees the payment and
        // the new totals.
        payments.push_back(payment);
        onRealMoneyPurchaseConfirmed(payment.productId, payment.extraId);
        // The callback is optional; an empty std::function would throw if it were called.
        if (done) done(true);
    }
    PaymentStats paymentStats() const override { return stats_; }

    std::vector<OfferPayment> payments;

private:
    IOfferStore& priceList_;
    PaymentStats stats_;
};

// The real start-up logged in to the local game server, with the server's copy of the record at hand.
class SalesLogInTest : public test::LogInFixture {
protected:
    // The game server's clock moves with the device clock's hand shifts.
    void SetUp() override {
        // The clock captures the shared counter by value, so the counter lives as long as the
        // server's options hold the clock, whatever happens to the fixture.
        server = std::make_unique<test::ServerHarness>(
            std::nullopt, 0, [shift = serverShift](gameserver::GameServerOptions& options) {
                options.clock = [shift] {
                    using namespace std::chrono;
                    // Real time plus the shift: after advance(kDay) the server is 86,400,000 ms
                    // ahead.
                    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + shift->load();
                };
            });
        LogInFixture::SetUp();
        SaleManager::relogin();
        DailyDealsManager::relogin();
        NewStarterPackSaleInfo::forgetCachedFlag();
        // Forgetting the cached flag is not enough, since the stored key would bring back the
        // result of an earlier test.
        KeyValue::deleteKey(NewStarterPackSaleInfo::kFinishedKey);
    }
    void TearDown() override {
        // Must happen here, because the installed pointer refers to store_, which is destroyed
        // with the fixture. It is null in tests that never swapped the store.
        if (gamePriceList_) OfferStore::install(gamePriceList_);
        SaleManager::relogin();
        DailyDealsManager::relogin();
        NewStarterPackSaleInfo::forgetCachedFlag();
        LogInFixture::TearDown();
    }

    // Needs a logged-in player. A player without a full id gives an empty string.
    std::string playerId() { return Api::Instance().currentPlayer()->fullId.value_or(""); }
    // Sends the queued actions and waits for the answer, so that the server's record can be read
    // afterwards. An empty queue at the end shows that nothing was left behind.
    void deliver() {
        ApiPendingActions::Instance().flush();
        ASSERT_TRUE(loop.stepUntil([] { return !ApiPendingActions::Instance().isRequestInProcess(); }));
        ASSERT_FALSE(ApiPendingActions::Instance().holder()->hasPendingActions());
    }
    void fetchRecord() { ASSERT_TRUE(loop.run(ApiV2::Instance().updatePlayerFromBackend(8))); }
    // value() throws when the server holds no record for the player, so tests deliver() before
    // reading.
    ApiPlayer serverRecord() { return server->storedPlayer(playerId()).value(); }
    SaleHistory serverHistory() {
        const ApiPlayer stored = serverRecord();
        // A record without any sale history reads as an empty history, not as an error.
        const auto part = stored.ongoingEvents->json().getObject("salesHistory");
        return part ? JSONObject::read<SaleHistory>(*part) : SaleHistory();
    }
    // Edits the server's database directly and then fetches the record, so the new level reaches
    // the device as if it came from the server. Only the level is changed in the stored copy. The
    // closing step lets the game react.
    void setServerLevel(std::int32_t level) {
        ApiPlayer stored = serverRecord();
        JSONObject experience = stored.mergeData->experienceInfo->json();
        experience.set("level", level);
        stored.mergeData->experienceInfo = newRecordPart(experience);
        gameserver::PlayerDatabase database(server->databaseFile);
        database.transaction(
            [&](auto& transaction) { transaction.saveRecord(playerId(), stored.toJSON().ToString()); });
        fetchRecord();
        loop.step();
    }
    // Tests call this straight after advance() without stepping the loop, so getActiveSales()
    // itself has to answer for the new time.
    std::vector<std::string> activeIds() {
        std::vector<std::string> ids;
        for (const SalePtr& sale : SaleManager::Instance().getActiveSales()) ids.push_back(sale->info->getSaleId());
        return ids;
    }
    // Both clocks move by the same amount; moving only one would make device and server disagree
    // on when a sale ends.
    void advance(std::int64_t ms) {
        loop.clock->shiftWallClockMs(ms);
        serverShift->fetch_add(ms);
    }
    // The re-login road of every reload: the listed managers are dropped and the managers' list runs again.
    void reAuthenticate() {
        bool reloaded = false;
        ApiAuth::Instance().reAuthenticateUsingData(nullptr, [&] { reloaded = true; });
        ASSERT_TRUE(loop.stepUntil([&] { return reloaded; }));
    }
    void useRecordingStore() {
        // Remembers the store in use first, both as the price list and so that TearDown can put it
        // back.
        gamePriceList_ = &OfferStore::current();
        store_ = std::make_unique<RecordingStore>(*gamePriceList_);
        OfferStore::install(store_.get());
    }

    // Atomic, because the server may read its clock while a test shifts the time.
    std::shared_ptr<std::atomic<std::int64_t>> serverShift = std::make_shared<std::atomic<std::int64_t>>(0);
    IOfferStore* gamePriceList_ = nullptr;
    // Owned here; the offer store only gets the raw pointer.
    std::unique_ptr<RecordingStore> store_;
};

using Ids = std::vector<std::string>;

TEST_F(SalesLogInTest, TheStarterPackStartsForALevelFourPlayerLivesOnTheServerAndSurvivesARestart) {
    logIn();
    deliver();
    setServerLevel(4);
    const BackendTime started = BackendTime::Now();
    ASSERT_EQ(activeIds(), Ids{"NewStarterPack"});
    const BackendTime end = SaleManager::Instance().getActiveSaleById("NewStarterPack")->endTime;
    // Compared exactly, so this relies on the clock standing still between the two readings.
    EXPECT_EQ(end, started + 48 * kHour);
    deliver();
    ASSERT_EQ(serverHistory().saleHistoryInfo.size(), 1u);
    EXPECT_EQ(serverHistory().saleHistoryInfo[0].saleId, "NewStarterPack");
    // The history holds the planned end while the sale is still running, which is what a restart
    // can restore it from.
    EXPECT_EQ(serverHistory().saleHistoryInfo[0].timeSaleFinished, end);

    const auto purchase = SaleManager::Instance().getSalePurchaseInfo(NewStarterPackSaleInfo());
    ASSERT_TRUE(purchase) << "the server's price list holds the starter pack";
    EXPECT_EQ(purchase->extraId, "starter_pack");
    EXPECT_GT(purchase->saleBenefit.crystals, 0);

    loop.step(2);
    // Imitates a restart: log in again, drop the manager and the cached flag, and start the
    // manager anew. The stored key is left alone, as it would be on a device.
    logIn();
    SaleManager::relogin();
    NewStarterPackSaleInfo::forgetCachedFlag();
    SaleManager::Instance().init();
    EXPECT_TRUE(activeIds().empty()) << "an evaluation in the first frame starts nothing";
    loop.step(2);
    EXPECT_EQ(activeIds(), Ids{"NewStarterPack"}) << "restored once";
    // The same end time shows that the sale was restored and not started again with a fresh 48
    // hours.
    EXPECT_EQ(SaleManager::Instance().getActiveSaleById("NewStarterPack")->endTime, end);
    deliver();
    // Restoring must not add a second entry for the same sale.
    EXPECT_EQ(serverHistory().saleHistoryInfo.size(), 1u);

    advance(48 * kHour);
    EXPECT_EQ(activeIds(), Ids{"NewStarterPack"}) << "at +48 h it stays active";
}

TEST_F(SalesLogInTest, TheSuperPackStartsJustAfterTwelveHoursOfAnUnboughtStarterPack) {
    logIn();
    deliver();
    setServerLevel(4);
    ASSERT_EQ(activeIds(), Ids{"NewStarterPack"});
    SaleManager& sales = SaleManager::Instance();
    sales.setSaleBought(false, "NewStarterPack");
    // Ends the sale early, so the recorded finish moves from the planned 48 hours back to now. The
    // wait for the next pack counts from there.
    sales.finishActiveSale(sales.getActiveSaleById("NewStarterPack"));
    const BackendTime finished = BackendTime::Now();
    deliver();
    const SaleHistory onServer = serverHistory();
    ASSERT_TRUE(onServer.getSaleInfoById("NewStarterPack"));
    EXPECT_EQ(onServer.getSaleInfoById("NewStarterPack")->timeSaleFinished, finished);

    // Measured from the recorded finish, so time spent in deliver() is taken off. Had that been
    // 250 ms, the shift would be 43,200,000 - 250 = 43,199,750 ms and still land exactly on 12
    // hours.
    advance((finished + 12 * kHour).timeSince(BackendTime::Now()));
    EXPECT_TRUE(activeIds().empty()) << "at exactly 12 h";
    // The limit is exclusive: one millisecond more starts the next pack.
    advance(1);
    EXPECT_EQ(activeIds(), Ids{"SuperStarterPack"});
    deliver();
    EXPECT_TRUE(serverHistory().isContainsSale("SuperStarterPack"));
}

TEST_F(SalesLogInTest, AStandInPurchaseOfTheStarterPackEndsItAndRecordsThePayment) {
    logIn();
    deliver();
    setServerLevel(4);
    useRecordingStore();
    ASSERT_EQ(activeIds(), Ids{"NewStarterPack"});
    std::vector<bool> answers;
    buySalePurchase(*SaleManager::Instance().getSaleInfoById("NewStarterPack"), RefererCategory::Unknown,
                    [&](bool success) { answers.push_back(success); });
    // No loop step lies between buying and this check, so the answer must come exactly once and
    // within the call.
    EXPECT_EQ(answers, std::vector<bool>{true});
    ASSERT_EQ(store_->payments.size(), 1u);
    EXPECT_EQ(store_->payments[0].productId, "p_2");
    EXPECT_EQ(store_->payments[0].extraId, "starter_pack");
    EXPECT_EQ(store_->paymentStats().totalSpend, 2);
    EXPECT_FALSE(SaleManager::Instance().getActiveSaleById("NewStarterPack")) << "the purchase ended it";
    deliver();
    const SaleHistory onServer = serverHistory();
    ASSERT_TRUE(onServer.getSaleInfoById("NewStarterPack"));
    // The planned end, up to 48 hours ahead, would fail this check, so the purchase must have
    // replaced it with an earlier time.
    EXPECT_LE(onServer.getSaleInfoById("NewStarterPack")->timeSaleFinished, BackendTime::Now());
}

TEST_F(SalesLogInTest, TheFirstDailyDealIsSavedOnTheServerAndAdvancesByDeviceDay) {
    logIn();
    deliver();
    const PlayerDailyDeals first = readDailyDeals(*serverRecord().mergeData);
    EXPECT_EQ(first.currentDailyDealsDay, 0);
    EXPECT_TRUE(first.savedTimeForDailyDeal.isTimeSet());
    const auto deal = DailyDealsManager::Instance().getCurrentOffer();
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->extraId, "daily_offer_2_3");
    EXPECT_EQ(deal->productId, "p_5");

    advance(kDay);
    // The day is looked at again when the managers are reloaded, so shifting the clock has to be
    // followed by a new log-in.
    reAuthenticate();
    deliver();
    EXPECT_EQ(readDailyDeals(*serverRecord().mergeData).currentDailyDealsDay, 1);
    advance(7 * kDay);
    reAuthenticate();
    deliver();
    // The index moves one step per reload, however many days went by: 1 + 1 = 2, not 1 + 7 = 8.
    EXPECT_EQ(readDailyDeals(*serverRecord().mergeData).currentDailyDealsDay, 2) << "a week later: one step";

    DailyDealsManager::Instance().buyOffer();
    deliver();
    // Read from the server's copy, so the mark must have been sent and not just kept on the
    // device.
    EXPECT_TRUE(readDailyDeals(*serverRecord().mergeData).offerBought);
}

TEST_F(SalesLogInTest, TheRegistryRebuildsTheSaleHistoryAndDailyDealSaves) {
    PendingActionRegistry registry;
    registerEconomyActions(registry);
    SaleHistory history;
    history.addNewHistoryInfo("NewStarterPack", BackendTime::createFromBackendTime(1234), JSONObject());
    PlayerDailyDeals deals;
    deals.currentDailyDealsDay = 3;
    deals.offerBought = true;
    // The element type is spelled out because the two actions have different pointer types.
    for (const PendingActionPtr& action : std::vector<PendingActionPtr>{
             std::make_shared<UpdateSaleHistoryAction>(history), std::make_shared<UpdateDailyDealsAction>(deals)}) {
        const auto parcel = PendingActionParcel::create(action);
        PendingActionParcel stored;
        stored.fromJSON(parcel.toJSON());
        const auto rebuilt = registry.create(stored);
        ASSERT_TRUE(rebuilt) << parcel.actionType;
        Player expected;
        Player replayed;
        // The original and the rebuilt action are applied to two fresh players and the resulting
        // records compared, so what counts is their effect and not their fields.
        action->updatePlayer(expected);
        rebuilt->updatePlayer(replayed);
        EXPECT_EQ(replayed.toApiPlayer().toJSON().ToString(), expected.toApiPlayer().toJSON().ToString());
    }
}

}  // namespace
}  // namespace bw
