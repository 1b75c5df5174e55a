/*
 * Drives the sale engine through the fixture's scripted services, store, clock and message loop,
 * and checks which offers start, stay, finish and come back after a restart. Asking for the active
 * list is itself an evaluation: a test sets the level, spending or time, and the next activeIds()
 * call may start an offer. Outcomes are read from several places that have to agree: the active
 * list, the sale history, the key-value record, the queued backend messages and the log. Times are
 * in milliseconds, and many tests step to an exact limit and then one past it.
 */
#include <gtest/gtest.h>

#include "core/storage/key_value.h"
#include "core/subjects/manual_subject_context.h"
#include "events/holiday/screens/holiday_sale_info.h"
#include "platform/engine/settings.h"
#include "screens/economy/sales/energy_sale_offers.h"
#include "screens/economy/sales/payer_offer_sales.h"
#include "screens/economy/sales/starter_pack_offers.h"
#include "support/economy/sales_fixture.h"

namespace bw {
namespace {

using Ids = std::vector<std::string>;

// Adds readers for two traces a start leaves outside the engine: the end time in the key-value
// store and the history update in the message queue.
class SaleEngineTest : public test::SalesFixture {
protected:
    // Returns 0 when no end was stored under the id, so a comparison with a real time also proves
    // that the key was written.
    std::int64_t storedEnd(const std::string& id) { return KeyValue::readLong("sm.last_sale." + id + ".end", 0); }
    // Counts history updates queued so far. The count is cumulative, so an offer wrongly started a
    // second time shows up as 2.
    std::size_t queuedHistories() { return queuedParams("economics.saleHistory.update").size(); }

    // Passed as the context of the saleFinished subscriptions that the tests make.
    ManualSubjectContext context;
};

TEST_F(SaleEngineTest, TheStarterPackStartsAtLevelFourOnceWithItsPlannedEndEverywhere) {
    startEngine();
    services.level = 3;
    EXPECT_TRUE(activeIds().empty());
    EXPECT_EQ(engine().lastSaleStatus("NewStarterPack"), SaleStatus::NotAvailable);

    services.level = 4;
    // Taken before the next activeIds() call, because that call starts the offer. The clock moves
    // only through advance(), so the exact comparisons with started + 48 h hold.
    const BackendTime started = now();
    EXPECT_EQ(activeIds(), Ids{"NewStarterPack"});
    const SalePtr sale = engine().getActiveSaleById("NewStarterPack");
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->endTime, started + 48 * kHour);
    EXPECT_EQ(storedEnd("NewStarterPack"), (started + 48 * kHour).asBackendTime());
    EXPECT_EQ(engine().lastSaleEnd(), std::vector<BackendTime>{started + 48 * kHour});
    ASSERT_EQ(history().saleHistoryInfo.size(), 1u);
    EXPECT_EQ(history().saleHistoryInfo[0].timeSaleFinished, started + 48 * kHour);
    EXPECT_FALSE(history().saleHistoryInfo[0].hasSaleBought);
    EXPECT_EQ(queuedHistories(), 1u);

    EXPECT_EQ(activeIds(), Ids{"NewStarterPack"}) << "an active offer does not start again";
    EXPECT_EQ(queuedHistories(), 1u);
}

// The first run leaves a restart record behind. The second run must take the offer from that
// record with its old end, not start it anew, although level 4 would allow a start.
TEST_F(SaleEngineTest, NothingStartsBeforeTheRestoreRanAndARestartRestoresTheOfferOnce) {
    services.level = 4;
    startEngine();
    ASSERT_EQ(activeIds(), Ids{"NewStarterPack"});
    const BackendTime end = engine().getActiveSaleById("NewStarterPack")->endTime;

    loop.step(2);
    SaleManager::relogin();
    NewStarterPackSaleInfo::forgetCachedFlag();
    // The instance is fetched after the relogin, and init() is called on that one.
    SaleManager& restarted = SaleManager::Instance();
    restarted.init();
    EXPECT_TRUE(restarted.getActiveSales().empty()) << "an evaluation in the first frame starts nothing";
    EXPECT_FALSE(restarted.isRestoreDone());
    // The restore needs frames of the loop: isRestoreDone() is false straight after init() and
    // true after these two steps. Until then an evaluation must not start offers, or the stored
    // one could be started twice.
    loop.step(2);
    ASSERT_TRUE(restarted.isRestoreDone());
    EXPECT_EQ(activeIds(), Ids{"NewStarterPack"});
    EXPECT_EQ(restarted.getActiveSaleById("NewStarterPack")->endTime, end);
    EXPECT_EQ(restarted.lastSaleEnd(), std::vector<BackendTime>{end}) << "refilled from the restart record";
    EXPECT_EQ(history().saleHistoryInfo.size(), 1u);
    // The one queued update comes from the first run. A 2 here would mean that the restore had
    // gone through a normal start.
    EXPECT_EQ(queuedHistories(), 1u) << "the restored offer is not started again";
}

TEST_F(SaleEngineTest, TheStarterFamilyStaysActivePastItsEndWhileAnExpiringOfferIsFinished) {
    services.level = 4;
    startEngine();
    ASSERT_EQ(activeIds(), Ids{"NewStarterPack"});
    // A direct start does not need the offer to be registered, which lets the tests place an offer
    // beside the starter pack at will.
    engine().startNewSale(std::make_shared<FlashEnergySaleInfo>(), now() + kHour);
    std::vector<SalePtr> finished;
    engine().saleFinished().subscribe(
        &context, [&](const SalePtr& sale) { finished.push_back(sale); }, false);

    // One step passes both ends: the energy offer was due at 1 h and the starter pack at 48 h.
    advance(48 * kHour + 1);
    EXPECT_EQ(activeIds(), Ids{"NewStarterPack"}) << "past its end the starter pack stays; the energy offer goes";
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]->info->getSaleId(), "FlashEnergySale");
    // The history takes the moment of the finish, not the planned end: the entry moves from start
    // + 1 h to start + 48 h and 1 ms.
    EXPECT_EQ(history().getSaleInfoById("FlashEnergySale")->timeSaleFinished, now()) << "its finish time is stored";
}

TEST_F(SaleEngineTest, WithTwoActiveOffersNothingStartsAndEveryOtherStartableOfferStandsBy) {
    startEngine();
    engine().startNewSale(std::make_shared<FlashEnergySaleInfo>(), now() + kHour);
    engine().startNewSale(std::make_shared<ContextualSaleInfo>(), now() + kHour);
    // Level 4 meets the starter pack's own condition, so only the two running offers hold it back.
    // That makes it StandBy, while the super pack, whose own condition fails, is NotAvailable.
    services.level = 4;
    EXPECT_EQ(activeIds(), (Ids{"FlashEnergySale", "ContextualSale"}));
    EXPECT_EQ(engine().lastSaleStatus("NewStarterPack"), SaleStatus::StandBy);
    EXPECT_EQ(engine().lastSaleStatus("SuperStarterPack"), SaleStatus::NotAvailable);

    engine().finishActiveSale(engine().getActiveSaleById("ContextualSale"));
    EXPECT_EQ(activeIds(), (Ids{"FlashEnergySale", "NewStarterPack"})) << "one active: one more may start";
}

TEST_F(SaleEngineTest, TheActiveListHandedOutIsASnapshot) {
    services.level = 4;
    startEngine();
    // The shared pointers in this list also keep the sale and its info readable after the engine
    // has dropped it.
    const std::vector<SalePtr> held = engine().getActiveSales();
    ASSERT_EQ(held.size(), 1u);
    engine().finishActiveSale(held[0]);
    EXPECT_EQ(held.size(), 1u) << "the caller's list is untouched by the finish";
    EXPECT_EQ(held[0]->info->getSaleId(), "NewStarterPack");
    EXPECT_FALSE(engine().getActiveSaleById("NewStarterPack"));
}

TEST_F(SaleEngineTest, ARerunKeepsTheEntrysFinishTimeAndBoughtFlagAndReplacesItsParameters) {
    startEngine();
    const auto contextual = std::make_shared<ContextualSaleInfo>();
    engine().startNewSale(contextual, now() + kHour);
    const BackendTime firstEnd = now() + kHour;
    EXPECT_EQ(history().getSaleInfoById("ContextualSale")->customParameters->getInt("variant"), 0);
    engine().setSaleBought(true, "ContextualSale");
    // No time has passed since the start, so the finish is stored as the current time, an hour
    // before the planned end.
    engine().finishActiveSale(engine().getActiveSaleById("ContextualSale"));
    const BackendTime finishedAt = history().getSaleInfoById("ContextualSale")->timeSaleFinished;
    EXPECT_LT(finishedAt, firstEnd);

    // Moves the clock so that the second run's planned end, two hours after the first start,
    // differs from the stored finish. An overwritten time would then be noticed.
    advance(kHour);
    engine().startNewSale(contextual, now() + kHour);
    // The history is kept in a local because entry points into it. A pointer taken from a
    // temporary would dangle after the statement.
    const SaleHistory rerun = history();
    const SaleHistoryInfo* entry = rerun.getSaleInfoById("ContextualSale");
    ASSERT_TRUE(entry);
    EXPECT_EQ(rerun.saleHistoryInfo.size(), 1u);
    EXPECT_EQ(entry->timeSaleFinished, finishedAt);
    EXPECT_TRUE(entry->hasSaleBought);
    EXPECT_EQ(entry->customParameters->getInt("variant"), 1) << "the parameters of the new run";
}

TEST_F(SaleEngineTest, AConfirmedPurchaseThenTheRoutesFinishEndTheOfferOnce) {
    services.level = 4;
    startEngine();
    ASSERT_EQ(activeIds(), Ids{"NewStarterPack"});
    std::vector<SalePtr> finished;
    engine().saleFinished().subscribe(
        &context, [&](const SalePtr& sale) { finished.push_back(sale); }, false);
    const SalePtr sale = engine().getActiveSaleById("NewStarterPack");
    ASSERT_TRUE(sale);

    // Three near misses: the right product without an extra id, the right product with another
    // offer's extra id, and another product with the right extra id. Product and extra id must
    // both match to end the offer.
    onRealMoneyPurchaseConfirmed("p_2", std::nullopt);
    onRealMoneyPurchaseConfirmed("p_2", "ultimate_value_deal");
    onRealMoneyPurchaseConfirmed("p_5", "starter_pack");
    EXPECT_TRUE(finished.empty()) << "no extra id, or another product's, ends nothing";

    onRealMoneyPurchaseConfirmed("p_2", "starter_pack");
    engine().setSaleBought(true, "NewStarterPack");
    // The confirmation has already ended the offer, and the purchase route now finishes the same
    // sale again. The second finish must not notify subscribers or report the offer state once
    // more.
    engine().finishActiveSale(sale);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(services.offerStates, Ids{"NewStarterPack::p_2|p_2|0"});
    EXPECT_TRUE(NewStarterPackSaleInfo::getHasSaleFinished());
    EXPECT_TRUE(history().getSaleInfoById("NewStarterPack")->hasSaleBought);

    restartEngine();
    // Level 10 still meets the level condition, so the empty list cannot be put down to the level.
    services.level = 10;
    EXPECT_TRUE(activeIds().empty()) << "the rewritten restart record holds nothing, and the pack ran once";
}

TEST_F(SaleEngineTest, AnOfferWithoutAPriceListPurchaseDoesNotStartAndItsPurchaseFailsOnce) {
    store.products.erase("p_2");
    services.level = 4;
    startEngine();
    EXPECT_TRUE(activeIds().empty());
    // The second evaluation is deliberate: the offer is refused again, but the log line below must
    // appear just once.
    EXPECT_TRUE(activeIds().empty());
    EXPECT_EQ(log.count("[SaleManager] NewStarterPack does not start: the price list has no purchase p_2"), 1);
    EXPECT_TRUE(history().saleHistoryInfo.empty());

    NewStarterPackSaleInfo pack;
    EXPECT_FALSE(engine().getSalePurchaseInfo(pack));
    // Collecting the answers in a list shows both the value and the count: the callback must come
    // exactly once, with false, and nothing may reach the store.
    std::vector<bool> answers;
    buySalePurchase(pack, RefererCategory::Unknown, [&](bool success) { answers.push_back(success); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(store.bought.empty());
    EXPECT_TRUE(log.contains("[SaleManager] the price list has no purchase p_2 for NewStarterPack"));
}

TEST_F(SaleEngineTest, APurchaseBuysTheExtraBenefitAndReportsTheSale) {
    startEngine();
    // The pack is never started here. Price and purchase are looked up from the offer's info
    // alone, so no active sale is needed.
    SuperStarterPackSaleInfo pack;
    const auto info = engine().getSalePurchaseInfo(pack);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->productId, "p_5");
    EXPECT_EQ(info->extraId, "super_starter_pack");
    EXPECT_EQ(info->saleBenefit.crystals, 700);
    EXPECT_EQ(info->concreteProductPrice, "$5.99");

    std::vector<bool> answers;
    buySalePurchase(pack, RefererCategory::Unknown, [&](bool success) { answers.push_back(success); });
    // The scripted store now refuses. It records the attempt all the same, so store.bought grows
    // to 2 while just one purchase is reported.
    store.answer = false;
    buySalePurchase(pack, RefererCategory::Unknown, [&](bool success) { answers.push_back(success); });
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    ASSERT_EQ(store.bought.size(), 2u);
    EXPECT_EQ(store.bought[0].extraId, "super_starter_pack");
    EXPECT_EQ(store.bought[0].refererId, "SuperStarterPack");
    EXPECT_EQ(services.salePurchases, Ids{"SuperStarterPack|p_5"}) << "only the bought one is reported";
}

TEST_F(SaleEngineTest, TheLimitsComeBeforeTheOffersOwnCondition) {
    startEngine();
    // Zero energy meets the flash offer's own condition, so the results in the loop depend on the
    // payment limits alone.
    services.energy = 0;
    const auto flash = std::make_shared<FlashEnergySaleInfo>();
    // A negative paidAgo means never paid and becomes a last payment time of 0; other values are
    // milliseconds before now.
    struct Case {
        const char* name;
        std::int32_t highestCheck;
        std::int64_t paidAgo;
        bool starts;
    };
    // The limits sit on opposite sides of their bounds: a highest check of 10 still passes and 11
    // does not, while a payment must be at least 72 h old, so exactly 72 h passes.
    for (const Case& c :
         {Case{"never paid", 0, -1, true}, Case{"a $10 check", 10, 100 * kHour, true},
          Case{"an $11 check", 11, 100 * kHour, false}, Case{"paid 72 h less 1 ms ago", 5, 72 * kHour - 1, false},
          Case{"paid 72 h ago", 5, 72 * kHour, true}}) {
        SCOPED_TRACE(c.name);
        store.stats.highestCheck = c.highestCheck;
        store.stats.lastPaymentTime = c.paidAgo < 0 ? 0 : (now() - c.paidAgo).asBackendTime();
        EXPECT_EQ(engine().isStartConditionFullFilled(flash), c.starts);
    }
    // The cleared stats lift the payment limits, which leaves the energy as the sole reason for
    // the refusal.
    services.energy = 1;
    store.stats = {};
    EXPECT_FALSE(engine().isStartConditionFullFilled(flash)) << "then the offer's own condition";
}

TEST_F(SaleEngineTest, TheStarterChainRunsByItsTimesAndTheDealRepeatsAWeekAfterItsPlannedEnd) {
    services.level = 4;
    // Ten days is well past the deal's five-day age rule, so the account's age does not delay the
    // chain.
    services.created = now() - 10 * 24 * kHour;
    startEngine();
    ASSERT_EQ(activeIds(), Ids{"NewStarterPack"});
    advance(48 * kHour);
    EXPECT_EQ(activeIds(), Ids{"NewStarterPack"}) << "at +48 h it stays active";

    // The pack must count as not bought, since a bought one would keep the super pack from
    // starting.
    engine().setSaleBought(false, "NewStarterPack");
    engine().finishActiveSale(engine().getActiveSaleById("NewStarterPack"));
    const BackendTime finished = now();
    // The gap has to be longer than 12 h: at exactly 12 h nothing starts, and 1 ms later the super
    // pack does.
    advance(12 * kHour);
    EXPECT_TRUE(activeIds().empty()) << "exactly 12 h after the finish is not yet later";
    advance(1);
    EXPECT_EQ(activeIds(), Ids{"SuperStarterPack"});
    EXPECT_EQ(history().getSaleInfoById("NewStarterPack")->timeSaleFinished, finished);

    advance(24 * kHour);
    engine().finishActiveSale(engine().getActiveSaleById("SuperStarterPack"));
    advance(1);
    EXPECT_EQ(activeIds(), Ids{"UltimateValueDeal"}) << "the account is older than five days";
    const BackendTime plannedEnd = engine().getActiveSaleById("UltimateValueDeal")->endTime;
    EXPECT_EQ(plannedEnd, now() + 72 * kHour);
    // Finished at once, 72 h ahead of its planned end, so that a week counted from the finish and
    // one counted from the planned end give different dates.
    engine().finishActiveSale(engine().getActiveSaleById("UltimateValueDeal"));

    // The wait is the 72 h left plus the 168 h of a week, less 1 ms. Unlike the 12 h gap, this
    // limit is inclusive: the deal returns at exactly 240 h.
    advance(plannedEnd.timeSince(now()) + UltimateValueDealInfo::TIME_BETWEEN_SALES - 1);
    EXPECT_TRUE(activeIds().empty()) << "the week runs from the planned end";
    advance(1);
    EXPECT_EQ(activeIds(), Ids{"UltimateValueDeal"});
    EXPECT_EQ(activeIds(), Ids{"UltimateValueDeal"});
    EXPECT_FALSE(engine().getActiveSaleById("SuperStarterPack")) << "the super pack ran once";
}

TEST_F(SaleEngineTest, ABoughtStarterPackStartsNoSuperPackAndAPayerGetsNoDeal) {
    services.level = 4;
    startEngine();
    ASSERT_EQ(activeIds(), Ids{"NewStarterPack"});
    engine().setSaleBought(true, "NewStarterPack");
    engine().finishActiveSale(engine().getActiveSaleById("NewStarterPack"));
    // 13 h is past the 12 h gap, so the bought flag is what stops the super pack.
    advance(13 * kHour);
    EXPECT_TRUE(activeIds().empty());

    // Rewrites the stored history so that both packs have run and the starter pack is unbought.
    // What remains for the deal is the account's age and the player's payments.
    SaleHistory sales = history();
    sales.setSaleBought(false, "NewStarterPack");
    sales.addNewHistoryInfo("SuperStarterPack", now() - kHour, JSONObject());
    storeHistory(sales);
    services.created = now() - UltimateValueDealInfo::TIME_SINCE_STARTED_PLAYING;
    EXPECT_TRUE(activeIds().empty()) << "an account exactly five days old is not older";
    advance(1);
    // This payment passes the general limits, being 100 h old with a check of 2, so the refusal
    // must come from the deal's own rule about payers.
    store.stats.totalSpend = 2;
    store.stats.lastPaymentTime = (now() - 100 * kHour).asBackendTime();
    store.stats.highestCheck = 2;
    EXPECT_TRUE(activeIds().empty()) << "a payer gets no deal";
    store.stats = {};
    EXPECT_EQ(activeIds(), Ids{"UltimateValueDeal"});
}

TEST_F(SaleEngineTest, PopUpsOpenByTheirIntervalSinceTheStoredTime) {
    startEngine();
    // These sales are built by hand and never started: the pop-up check works from the stored
    // opening time of the sale it is given.
    const Sale pack(std::make_shared<NewStarterPackSaleInfo>(), now() + kHour);
    const Sale holiday(std::make_shared<HolidaySaleInfo>(), now() + kHour);
    EXPECT_TRUE(engine().isTimeToShowPopUp(holiday)) << "never opened";
    engine().commitSaleInfoLastPopUp(holiday);
    engine().commitSaleInfoLastPopUp(pack);
    EXPECT_TRUE(engine().isTimeToShowPopUp(pack)) << "an interval of -1 opens every time";
    advance(kHour);
    // The holiday offer's interval is one hour, and the time passed must exceed it, so 1 ms more
    // makes the difference.
    EXPECT_FALSE(engine().isTimeToShowPopUp(holiday)) << "exactly the interval is not more";
    advance(1);
    EXPECT_TRUE(engine().isTimeToShowPopUp(holiday));

    // A missing info is logged and reports no offer state, which is why the list below holds one
    // entry after two calls.
    engine().onSalePopUpOpened(nullptr);
    EXPECT_TRUE(log.contains("Sale info missing"));
    engine().onSalePopUpOpened(pack.info);
    EXPECT_EQ(services.offerStates, Ids{"NewStarterPack::p_2|p_2|1"});
}

TEST_F(SaleEngineTest, BoardEventsFinishAndExtendTheirOffers) {
    startEngine();
    engine().startNewSale(std::make_shared<FlashEnergySaleInfo>(), now() + 10);
    engine().startNewSale(std::make_shared<ContextualSaleInfo>(), now() + 10);
    // The engine installs both handlers when it starts. Calling an empty one would throw instead
    // of failing the test cleanly.
    ASSERT_TRUE(services.eventExtended && services.eventFinished);
    advance(5);
    // The new end counts from the event, not from the old end: start + 5 ms + 1 h here, where the
    // old end was start + 10 ms. The unknown id is passed over.
    services.eventExtended({"FlashEnergySale", "Unknown"});
    EXPECT_EQ(engine().getActiveSaleById("FlashEnergySale")->endTime, now() + kHour);
    EXPECT_EQ(history().getSaleInfoById("FlashEnergySale")->timeSaleFinished, now() + kHour);
    services.eventFinished({"ContextualSale"});
    EXPECT_FALSE(engine().getActiveSaleById("ContextualSale"));
    EXPECT_TRUE(engine().getActiveSaleById("FlashEnergySale"));
}

TEST_F(SaleEngineTest, AnOfferIsFoundByTypeAndTheLastEndIsTheLatestStoredOne) {
    services.level = 4;
    startEngine();
    const SalePtr pack = engine().tryToStartSaleByType(SaleType::StarterPack);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->info->getSaleId(), "NewStarterPack");
    // No energy offer is registered in this setup, so the search by type comes back empty.
    EXPECT_FALSE(engine().tryToStartSaleByType(SaleType::EnergySale));
    EXPECT_TRUE(engine().isSaleActive("NewStarterPack"));
    EXPECT_EQ(engine().timeOfTheLastSaleEnd(std::nullopt), pack->endTime);
    // The argument leaves an offer out instead of selecting it. With the pack as the sole stored
    // offer, nothing remains and the result is Unknown.
    EXPECT_EQ(engine().timeOfTheLastSaleEnd("NewStarterPack"), BackendTime::Unknown());
}

#if BW_DEV_BUILD
TEST_F(SaleEngineTest, ADevelopmentSettingRegistersTheDormantOffersAfterTheStarterFamily) {
    const auto registeredIds = [this] {
        Ids ids;
        for (const auto& [id, factory] : engine().getAvailableSales()) ids.push_back(id);
        return ids;
    };
    // Switches the setting off again when the test leaves its scope, also after a failed ASSERT,
    // which returns early. The setting is global and would otherwise reach later tests.
    struct SettingOff {
        ~SettingOff() { engine::Settings::set("dev.sales.dormantOffers", "off"); }
    } off;
    startEngine();
    EXPECT_EQ(registeredIds(), (Ids{"NewStarterPack", "SuperStarterPack", "UltimateValueDeal"}));

    engine::Settings::set("dev.sales.dormantOffers", "on");
    // Registration follows the setting when the engine starts, so each change of the setting is
    // followed by a restart.
    restartEngine();
    EXPECT_EQ(registeredIds(), (Ids{"NewStarterPack", "SuperStarterPack", "UltimateValueDeal", "FlashEnergySale",
                                    "SuperEnergySaleInfo", "PetLoverSaleOrchid", "PetLoverSaleDog",
                                    "InteriorDecoratorSale", "ContextualSale", "TravelEventParisSale"}));
    EXPECT_TRUE(log.contains("dev.sales.dormantOffers"));
    EXPECT_TRUE(engine().getSaleInfoById("ContextualSale"));

    engine::Settings::set("dev.sales.dormantOffers", "off");
    restartEngine();
    EXPECT_EQ(registeredIds().size(), 3u);
}
#endif

}  // namespace
}  // namespace bw
