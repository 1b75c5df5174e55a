/*
 * Checks the sale offers one by one: the fixed values each definition returns and the conditions
 * under which it may start. Tests set the inputs that the definitions read, namely player level,
 * energy, finished tasks, spending, events, stored sale history and the clock, and then ask the
 * definition again. The same object is often asked several times with one input changed, so a
 * changed answer comes from that input. Limits are tested on both sides, often one unit or one
 * millisecond apart. Changes to the store, services and history last until the end of a test, so
 * the order of steps within it matters.
 */
#include <gtest/gtest.h>

#include "core/storage/key_value.h"
#include "events/holiday/screens/holiday_sale_info.h"
#include "events/travel/screens/travel_event_paris_sale_info.h"
#include "game/economy/offers/player_daily_deals.h"
#include "screens/economy/sales/decor_sale_offers.h"
#include "screens/economy/sales/energy_sale_offers.h"
#include "screens/economy/sales/payer_offer_sales.h"
#include "screens/economy/sales/starter_pack_offers.h"
#include "support/economy/sales_fixture.h"

namespace bw {
namespace {

using Ids = std::vector<std::string>;

// The engine is started in the constructor, so registered sales and history are available from the
// first line of each test.
class OfferDefinitionsTest : public test::SalesFixture {
protected:
    OfferDefinitionsTest() { startEngine(); }

    // Builds parameters with the two keys the contextual offer uses. One test compares the result
    // as text with what that offer returns, so names and types have to agree.
    static JSONObject parameters(std::int32_t totalCheck, std::int32_t variant) {
        JSONObject p;
        p.set("totalCheck", totalCheck);
        p.set("variant", variant);
        return p;
    }
};

TEST_F(OfferDefinitionsTest, OnlyTheStarterFamilyIsRegistered) {
    Ids registered;
    for (const auto& [id, factory] : engine().getAvailableSales()) registered.push_back(id);
    // An exact list, so registering a further sale or dropping one fails here, although more
    // definitions exist than these three.
    EXPECT_EQ(registered, (Ids{"NewStarterPack", "SuperStarterPack", "UltimateValueDeal"}));
    for (const auto& [id, factory] : engine().getAvailableSales()) {
        SCOPED_TRACE(id);
        EXPECT_EQ(factory->getSaleType(), SaleType::StarterPack);
        EXPECT_EQ(factory->getSaleInfo()->getSaleId(), id);
        EXPECT_FALSE(factory->getSaleInfo()->shouldFinishOnExpire());
        // The registered object serves as a factory: createSale() must return a different object
        // with the same id, so that a run does not share the registered instance.
        EXPECT_NE(factory->createSale(), factory) << "a new instance of the same offer";
        EXPECT_EQ(factory->createSale()->getSaleInfo()->getSaleId(), id);
    }
}

TEST_F(OfferDefinitionsTest, EveryDefinitionHoldsItsValues) {
    // Expected answers of one definition. The product is the one for purchase index 0, duration
    // and repeat are in milliseconds, and limited says whether sale limits exist, not what they
    // are.
    struct Row {
        std::shared_ptr<ISaleInfo> info;
        const char* id;
        const char* product;
        const char* extra;
        const char* icon;
        std::int64_t duration;
        std::int64_t repeat;
        bool finishesOnExpiry;
        bool limited;
    };
    const std::int64_t h = kHour;
    // The contextual and Paris offers pick their product from the current state, so their rows
    // hold for an untouched fixture. Paris, for instance, lasts 72 hours here but takes the
    // remaining time of its event once that runs.
    const std::vector<Row> rows = {
        {.info = std::make_shared<NewStarterPackSaleInfo>(),
         .id = "NewStarterPack",
         .product = "p_2",
         .extra = "starter_pack",
         .icon = "StarterPack",
         .duration = 48 * h,
         .repeat = 0,
         .finishesOnExpiry = false,
         .limited = false},
        {.info = std::make_shared<SuperStarterPackSaleInfo>(),
         .id = "SuperStarterPack",
         .product = "p_5",
         .extra = "super_starter_pack",
         .icon = "StarterPack",
         .duration = 24 * h,
         .repeat = 0,
         .finishesOnExpiry = false,
         .limited = false},
        {.info = std::make_shared<UltimateValueDealInfo>(),
         .id = "UltimateValueDeal",
         .product = "p_2",
         .extra = "ultimate_value_deal",
         .icon = "StarterPack",
         .duration = 72 * h,
         .repeat = 604'800'000,
         .finishesOnExpiry = false,
         .limited = true},
        {.info = std::make_shared<FlashEnergySaleInfo>(),
         .id = "FlashEnergySale",
         .product = "p_2",
         .extra = "flash_energy_sale",
         .icon = "EnergySaleIcon",
         .duration = h,
         .repeat = 24 * h,
         .finishesOnExpiry = true,
         .limited = true},
        {.info = std::make_shared<SuperEnergySaleInfo>(),
         .id = "SuperEnergySaleInfo",
         .product = "p_5",
         .extra = "super_energy_sale_unlimited_energy",
         .icon = "SuperEnergySaleIcon",
         .duration = h,
         .repeat = 24 * h,
         .finishesOnExpiry = true,
         .limited = true},
        {.info = std::make_shared<PetLoverSaleOrchidInfo>(),
         .id = "PetLoverSaleOrchid",
         .product = "p_2",
         .extra = "pet_lover_sale_orchid",
         .icon = "PetLoverSaleOrchidIcon",
         .duration = 24 * h,
         .repeat = 0,
         .finishesOnExpiry = true,
         .limited = true},
        {.info = std::make_shared<PetLoverSaleDogInfo>(),
         .id = "PetLoverSaleDog",
         .product = "p_5",
         .extra = "pet_lover_sale_dog",
         .icon = "PetLoverSaleDogIcon",
         .duration = 24 * h,
         .repeat = 0,
         .finishesOnExpiry = true,
         .limited = true},
        {.info = std::make_shared<InteriorDecoratorSaleInfo>(),
         .id = "InteriorDecoratorSale",
         .product = "p_5",
         .extra = "interior_decorator_sale",
         .icon = "InteriorDecoratorSaleIcon",
         .duration = 24 * h,
         .repeat = 0,
         .finishesOnExpiry = true,
         .limited = true},
        {.info = std::make_shared<ContextualSaleInfo>(),
         .id = "ContextualSale",
         .product = "p_2",
         .extra = "special_milestone_offer_1_1",
         .icon = "ContextualSaleIcon",
         .duration = 24 * h,
         .repeat = 12 * h,
         .finishesOnExpiry = false,
         .limited = false},
        {.info = std::make_shared<TravelEventParisSaleInfo>(),
         .id = "TravelEventParisSale",
         .product = "p_2",
         .extra = "daily_offer_1_3",
         .icon = "TravelEventParisSaleIcon",
         .duration = 72 * h,
         .repeat = 0,
         .finishesOnExpiry = false,
         .limited = false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(row.info->getSaleId(), row.id);
        EXPECT_EQ(row.info->getPurchaseId(0), row.product);
        EXPECT_EQ(row.info->getPurchaseExtraBenefitId(), row.extra);
        EXPECT_EQ(row.info->getSaleButtonTemplateId(), row.icon);
        EXPECT_EQ(row.info->getDuration(), row.duration);
        EXPECT_EQ(row.info->getSameSaleInterval(), row.repeat);
        // From here on, the literal values are common to all rows, which is why they are not
        // columns of the table.
        EXPECT_EQ(row.info->getPopUpInterval(), -1);
        EXPECT_EQ(row.info->shouldFinishOnExpire(), row.finishesOnExpiry);
        EXPECT_EQ(row.info->saleLimits().has_value(), row.limited);
        EXPECT_EQ(row.info->getTotalPurchases(), 1);
        EXPECT_EQ(row.info->getOldPriceId(0), std::string());
        EXPECT_FALSE(row.info->getFixedEndTime().isTimeSet());
    }
    // Kept out of the table because it differs in the shared values: it has no purchase count, no
    // old price id at all, and a pop-up interval of one hour.
    const HolidaySaleInfo holiday;
    EXPECT_EQ(holiday.getTotalPurchases(), 0);
    EXPECT_EQ(holiday.getOldPriceId(0), std::nullopt);
    EXPECT_EQ(holiday.getPopUpInterval(), kHour);
    EXPECT_EQ(holiday.getSaleIconTitle(), "Sale!");
    EXPECT_EQ(holiday.getPurchaseExtraBenefitId(), "extra");
}

TEST_F(OfferDefinitionsTest, TheStarterPackFinishedFlagIsKeptForGood) {
    // Level 3 is one below the lowest level that lets the pack start.
    services.level = 3;
    NewStarterPackSaleInfo pack;
    EXPECT_FALSE(pack.isStartConditionFullFilled());
    services.level = 4;
    EXPECT_TRUE(pack.isStartConditionFullFilled());
    pack.onSaleFinish();
    EXPECT_TRUE(NewStarterPackSaleInfo::getHasSaleFinished());
    EXPECT_TRUE(KeyValue::readBool(NewStarterPackSaleInfo::kFinishedKey));
    // The finished flag is kept both in memory and in storage. Dropping the cached copy forces the
    // next call to read the stored one, as after a restart.
    NewStarterPackSaleInfo::forgetCachedFlag();
    EXPECT_TRUE(NewStarterPackSaleInfo::getHasSaleFinished()) << "a new process reads it back";
    // The level is still 4, so the finished flag alone now holds the pack back.
    EXPECT_FALSE(pack.isStartConditionFullFilled());
}

TEST_F(OfferDefinitionsTest, TheContextualOfferFollowsTheSpendGroupsTheTaskMilestonesAndItsVariants) {
    ContextualSaleInfo contextual;
    struct Spend {
        std::int32_t total;
        const char* offer;
    };
    // The totals sit at the edges of the groups: 5 still belongs to group 1 and 6 opens group 2,
    // while 20 belongs to group 3 and 21 opens group 4, which has no upper end in these cases.
    for (const Spend& s : {Spend{0, "special_milestone_offer_1_1"}, Spend{5, "special_milestone_offer_1_1"},
                           Spend{6, "special_milestone_offer_2_1"}, Spend{20, "special_milestone_offer_3_1"},
                           Spend{21, "special_milestone_offer_4_1"}, Spend{500, "special_milestone_offer_4_1"}}) {
        SCOPED_TRACE(s.total);
        const auto offer = contextual.getOfferBySaleParameters(parameters(s.total, 0));
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->extraId, s.offer);
    }
    EXPECT_FALSE(contextual.getOfferBySaleParameters(parameters(-1, 0))) << "no group";
    // Variants count from 0 while the ids count from 1, so variant 1 selects the offer ending in
    // _2.
    EXPECT_EQ(contextual.getOfferBySaleParameters(parameters(21, 1))->extraId, "special_milestone_offer_4_2");

    // An offer whose benefit the store no longer has drops out of its group. One offer is left,
    // and variant 1 then points past the end and gives none. This comes after the check above
    // because the store stays changed.
    store.products["p_20"].extraBenefits.erase("special_milestone_offer_4_2");
    EXPECT_FALSE(contextual.getOfferBySaleParameters(parameters(21, 1))) << "variant 1 of a group of one offer";

    struct Tasks {
        std::int32_t done;
        bool trigger;
    };
    // A milestone counts only at its exact number of tasks: 250 triggers, while 249 and 251 do
    // not.
    for (const Tasks& t : {Tasks{27, false}, Tasks{28, true}, Tasks{249, false}, Tasks{250, true}, Tasks{251, false},
                           Tasks{264, false}, Tasks{265, true}, Tasks{266, false}, Tasks{280, true}}) {
        SCOPED_TRACE(t.done);
        services.doneTasks = t.done;
        EXPECT_EQ(contextual.isCorrectTaskNow(), t.trigger);
    }
    // Without a value there is no task count to compare, which is different from a count of 0.
    services.doneTasks.reset();
    EXPECT_FALSE(contextual.isCorrectTaskNow()) << "no task controller";

    // A total of 7 falls into group 2, which still has both of its variants after the removal
    // above.
    store.stats.totalSpend = 7;
    EXPECT_EQ(contextual.getSaleParameters().ToString(), parameters(7, 0).ToString()) << "the first run";
    const auto info = std::make_shared<ContextualSaleInfo>();
    // The run is started with another object than the one asked, so the next variant comes from
    // the shared sale records. It alternates: 0 before any run, 1 after the first, 0 after the
    // second.
    engine().startNewSale(info, now() + kHour);
    EXPECT_EQ(contextual.getSaleParameters().getInt("variant"), 1);
    EXPECT_EQ(contextual.getPurchaseId(0), "p_5") << "the run's own parameters choose the offer";
    engine().startNewSale(info, now() + kHour);
    EXPECT_EQ(contextual.getSaleParameters().getInt("variant"), 0);
}

TEST_F(OfferDefinitionsTest, TheContextualOfferWaitsTwelveHoursAfterItsFinish) {
    // Task 28 is a milestone and stays set throughout, so the waiting time alone decides the later
    // answers.
    services.doneTasks = 28;
    ContextualSaleInfo contextual;
    EXPECT_TRUE(contextual.isStartConditionFullFilled());
    SaleHistory sales;
    sales.addNewHistoryInfo("ContextualSale", now(), JSONObject());
    storeHistory(sales);
    // Exactly the interval after the finish is still too early; the offer may start one
    // millisecond later.
    advance(ContextualSaleInfo::MIN_OFFERS_INTERVAL);
    EXPECT_FALSE(contextual.isStartConditionFullFilled());
    advance(1);
    EXPECT_TRUE(contextual.isStartConditionFullFilled());
}

TEST_F(OfferDefinitionsTest, TheParisOfferTakesTheDealBeforeTodaysAndOnDayZeroTheGroupsLast) {
    TravelEventParisSaleInfo paris;
    PlayerDailyDeals deals;
    deals.savedTimeForDailyDeal = now();
    queue.pending.addAction(std::make_shared<UpdateDailyDealsAction>(deals), PendingActionMode::SaveImmediately);
    // Day 0 has no earlier deal, so the choice wraps round to the end of the group and gives
    // variant 7 instead of a negative index.
    EXPECT_EQ(paris.getSaleParameters().getInt("variant"), 7);
    EXPECT_EQ(paris.getCorrectOffer()->extraId, "daily_offer_1_3") << "group 1's last deal";
    // The day is changed in the local object and takes effect once a second action is queued; the
    // first action alone would leave day 0 in the record.
    deals.currentDailyDealsDay = 3;
    queue.pending.addAction(std::make_shared<UpdateDailyDealsAction>(deals), PendingActionMode::SaveImmediately);
    EXPECT_EQ(paris.getCorrectOffer()->extraId, "daily_offer_3_3");

    EXPECT_FALSE(paris.isStartConditionFullFilled()) << "its event is not running";
    // The event began an hour ago and ends in five, so the offer lasts the remaining 5 hours and
    // not its usual 72.
    services.events = {{"travel-world-paris", now() - kHour, now() + 5 * kHour, true}};
    EXPECT_EQ(paris.getDuration(), 5 * kHour);
    EXPECT_TRUE(paris.isStartConditionFullFilled());
    SaleHistory sales;
    sales.addNewHistoryInfo("TravelEventParisSale", now(), JSONObject());
    sales.setSaleBought(true, "TravelEventParisSale");
    storeHistory(sales);
    EXPECT_FALSE(paris.isStartConditionFullFilled()) << "bought during this run of the event";
    // Only the start of the event moves. The purchase, finished at now(), then lies one
    // millisecond before it and no longer blocks the offer.
    services.events[0].startTime = now() + 1;
    EXPECT_TRUE(paris.isStartConditionFullFilled()) << "bought in an earlier run";
}

TEST_F(OfferDefinitionsTest, TheDecorationOffersWantTheirSpendWindows) {
    PetLoverSaleOrchidInfo orchid;
    InteriorDecoratorSaleInfo decorator;
    // Expected answers for one pair of spent amounts. The two offers are asked about the same
    // amounts, so the table also shows where one window ends and the other begins.
    struct Spend {
        std::int64_t coins;
        std::int64_t crystals;
        bool orchid;
        bool decorator;
    };
    for (const Spend& s : {Spend{199, 19, false, false}, Spend{200, 0, true, false}, Spend{999, 0, true, false},
                           Spend{1000, 0, false, true}, Spend{0, 20, true, false}, Spend{0, 99, true, false},
                           Spend{0, 100, false, true}}) {
        SCOPED_TRACE(std::to_string(s.coins) + " coins, " + std::to_string(s.crystals) + " crystals");
        services.animalSpend = AnimalDecorSpend{s.coins, s.crystals};
        // The arguments are the lower limits for coins and crystals, then the upper ones. Reaching
        // the lower limit in one currency is enough, and the upper limit is excluded: 999 coins
        // pass and 1000 do not.
        EXPECT_EQ(orchid.spendEnough(200, 20, 1000, 100), s.orchid);
        // Zero as an upper limit means no limit, otherwise 1000 coins could not pass here.
        EXPECT_EQ(decorator.spendEnough(1000, 100, 0, 0), s.decorator);
    }
    // 500 coins lie well inside the orchid window, so the total spend set next is what turns the
    // answer to false.
    services.animalSpend = AnimalDecorSpend{500, 0};
    EXPECT_TRUE(orchid.isStartConditionFullFilled());
    store.stats.totalSpend = 11;
    EXPECT_FALSE(orchid.isStartConditionFullFilled()) << "more than $10 spent";
    // Set back before the decorator checks, so that they depend on the finished tasks and not on
    // this total.
    store.stats.totalSpend = 0;

    services.animalSpend = AnimalDecorSpend{1000, 0};
    services.doneTasks = 7;
    EXPECT_FALSE(decorator.isStartConditionFullFilled()) << "map task 8 not done";
    services.doneTasks = 8;
    EXPECT_TRUE(decorator.isStartConditionFullFilled());
    EXPECT_FALSE(PetLoverSaleDogInfo().isStartConditionFullFilled());

    SaleHistory sales;
    sales.addNewHistoryInfo("InteriorDecoratorSale", now(), JSONObject());
    storeHistory(sales);
    // The repeat interval of this offer is 0, so waiting would let it start again after one
    // millisecond. Its entry in the history is what prevents a second run.
    advance(1);
    EXPECT_FALSE(decorator.isStartConditionFullFilled()) << "it runs once";
}

TEST_F(OfferDefinitionsTest, TheEnergyOffersFollowEnergyAndTheFlashOffersPurchase) {
    FlashEnergySaleInfo flash;
    SuperEnergySaleInfo super;
    EXPECT_FALSE(flash.isStartConditionFullFilled());
    // The fixture starts with energy left, so running out of it is what allows the flash offer.
    services.energy = 0;
    EXPECT_TRUE(flash.isStartConditionFullFilled());
    EXPECT_FALSE(super.isStartConditionFullFilled()) << "the flash offer was not bought";
    // The super offer needs a bought flash offer in the history. Its own entry finished at the
    // same moment and does not hold it back.
    SaleHistory sales;
    sales.addNewHistoryInfo("FlashEnergySale", now(), JSONObject());
    sales.setSaleBought(true, "FlashEnergySale");
    sales.addNewHistoryInfo("SuperEnergySaleInfo", now(), JSONObject());
    storeHistory(sales);
    EXPECT_FALSE(flash.isStartConditionFullFilled());
    EXPECT_TRUE(super.isStartConditionFullFilled()) << "an unset payment date counts as long ago";
    // The last payment is now one millisecond less than 72 hours ago, which is still too recent
    // for the super offer.
    store.stats.lastPaymentTime = (now() - 72 * kHour + 1).asBackendTime();
    EXPECT_FALSE(super.isStartConditionFullFilled());

    // Finishing the super offer clears the bought mark of the flash offer, so one flash purchase
    // does not open it again and again. Its own finish time stays in the history.
    super.onSaleFinish();
    EXPECT_FALSE(history().getSaleInfoById("FlashEnergySale")->hasSaleBought);
    EXPECT_EQ(history().getSaleInfoById("SuperEnergySaleInfo")->timeSaleFinished, now());
}

TEST_F(OfferDefinitionsTest, TheHolidayOfferRunsBetweenItsLocalDatesAboveLevelEight) {
    HolidaySaleInfo holiday;
    services.level = 9;
    // The limits are computed from the offer's local date fields when the test runs, so the test
    // does not depend on the time zone of the machine.
    const std::int64_t start = TimeUtilsMS::getTime(holiday.START_DATE_TIME);
    const std::int64_t end = TimeUtilsMS::getTime(holiday.END_DATE_TIME);
    struct Case {
        std::int64_t at;
        bool runs;
    };
    // The start belongs to the period and the end does not: the offer runs at start and at end -
    // 1, but not at end. A failure prints the distance from the start in milliseconds.
    for (const Case& c : {Case{start - 1, false}, Case{start, true}, Case{end - 1, true}, Case{end, false}}) {
        loop.clock->setUtcMs(c.at);
        EXPECT_EQ(holiday.isStartConditionFullFilled(), c.runs) << c.at - start;
    }
    // One hour into the period the duration is what remains of it, so a late start does not run
    // past the end date.
    loop.clock->setUtcMs(start + kHour);
    EXPECT_EQ(holiday.getDuration(), end - start - kHour);
    // The clock is still inside the period, so the refusal comes from the level: 9 is enough and 8
    // is not.
    services.level = 8;
    EXPECT_FALSE(holiday.isStartConditionFullFilled());
}

}  // namespace
}  // namespace bw
