/*
 * Runs the sale offers from route step to pop-up: a test starts an offer in the sale engine, runs
 * a route on the active scene, then reads, clicks and closes the pop-up that opens. The helpers
 * cover both outcomes, a pop-up of a given class or an immediate pass to the next step. The
 * fixture's `ended` counts the continuations of steps run through it, and its fake store decides
 * whether a purchase succeeds. The order inside a test matters, because routes remember what they
 * have already shown and offers stay active until they are bought, finished or expired.
 */
#include "screens/sales/offer_routes.h"

#include <gtest/gtest.h>

#include "platform/engine/ref.h"

#include "events/holiday/screens/holiday_sale_pop_up.h"
#include "events/travel/screens/travel_event_sale_pop_up.h"
#include "events/travel/screens/travel_event_sale_routes.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "screens/sales/contextual_sale_pop_up.h"
#include "screens/sales/decor_sale_pop_ups.h"
#include "screens/sales/energy_sale_pop_up.h"
#include "screens/sales/sale_screens_fixture.h"
#include "screens/sales/sale_sprites.h"
#include "screens/sales/sales_route.h"
#include "screens/sales/starter_pack_pop_up.h"
#include "screens/sales/starter_pack_route.h"
#include "shell/popups/pop_up_background.h"
#include "shell/widgets/candy_button.h"

namespace bw {
namespace {

BonusGift crystalsAndEnergy(std::int32_t crystals, std::int32_t energy) {
    BonusGift gift;
    gift.crystals = crystals;
    gift.energy = energy;
    return gift;
}

class OfferRoutesTest : public test::SaleScreensFixture {
protected:
    // Starts the hide and then runs 60 frames so that it can complete. Callers read `ended` right
    // after this call, so the continuation has to have run by then.
    void close(PopUp& popUp) {
        popUp.hideInitiated();
        loop.step(60);
    }
    // The count of opened pop-ups is taken before the route runs, since `waitFor` waits for a
    // higher one. Taken afterwards, it would already include a pop-up opened during `runStep`'s
    // own two frames, and the wait would run into its time limit.
    template <typename T>
    T* step(const MiniRoute& route, MiniRouteParams args = {}) {
        const std::size_t before = openedCount<T>();
        runStep(route, args);
        return waitFor<T>(before);
    }
    // The 60 extra frames give a late pop-up the chance to appear and fail the check. `ended` must
    // rise by exactly one, so a continuation that is never called fails just as one called twice
    // does.
    template <typename T>
    void expectNothingOpens(const MiniRoute& route, MiniRouteParams args = {}) {
        const std::size_t before = openedCount<T>();
        const int endedBefore = ended;
        runStep(route, args);
        loop.step(60);
        EXPECT_EQ(openedCount<T>(), before);
        EXPECT_EQ(ended, endedBefore + 1) << "the step goes on at once";
    }
};

// The gift offers six candidates for five rows: crystals, two boosters and three items. The rows
// fill in that order, so the cut falls on the last item, toy:3.
TEST_F(OfferRoutesTest, TheContextualOfferFillsAtMostFiveRows) {
    BonusGift gift;
    gift.crystals = 120;
    BoostersBalanceReader::setBoosterQuantity(gift, Booster::Breakdown, 2);
    BoostersBalanceReader::setBoosterQuantity(gift, Booster::Supercharger, 3);
    gift.mergeItems = {MergeItemBenefit("toy:1", 1, "main"), MergeItemBenefit("toy:2", 2, "main"),
                       MergeItemBenefit("toy:3", 4, "main")};
    startTestOffer("ContextualSale", gift);
    ContextualSalePopUp* popUp = step<ContextualSalePopUp>(&ContextualSaleRoute::miniRoute);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->popUpTitle->text(), "Special Sale");
    EXPECT_EQ(popUp->buyButton->buttonText(), "$10.99");
    // An ASSERT, because the loop and the checks below index the rows up to 4.
    ASSERT_EQ(popUp->rewards.size(), 5u);
    using Type = SaleRewardOneItem::SaleRewardType;
    const Type expected[] = {Type::Crystals, Type::Booster, Type::Booster, Type::Item, Type::Item};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(popUp->rewards[i]->gameObject().activeSelf()) << i;
        EXPECT_EQ(popUp->rewards[i]->type(), expected[i]) << i;
    }
    EXPECT_EQ(popUp->rewards[0]->currencyLabel->text(), "120");
    EXPECT_EQ(popUp->rewards[1]->boosterLabel->text(), "x2");
    // Row 4 holds toy:2 with its amount of 2. Had toy:3 taken the row instead, the text would be
    // "x4".
    EXPECT_EQ(popUp->rewards[4]->boosterLabel->text(), "x2") << "the third item is dropped";
    // Filling the open pop-up again with the same gift returns the rows used, 5, and not the six
    // entries of the gift.
    EXPECT_EQ(popUp->initRewards(gift), 5u);
    screenshot("contextual_sale_pop_up.png");
}

// The offer's own gift only serves to open the pop-up. The gift under test goes straight to
// `initRewards`, which refills the rows: crystals and one item make 2, so the layout turns to
// "Two" and the row at index 2 is switched off.
TEST_F(OfferRoutesTest, AContextualGiftOfTwoRowsTakesTheTwoRowState) {
    startTestOffer("ContextualSale", crystalsAndEnergy(80, 0));
    ContextualSalePopUp* popUp = step<ContextualSalePopUp>(&ContextualSaleRoute::miniRoute);
    ASSERT_NE(popUp, nullptr);
    BonusGift gift;
    gift.crystals = 5;
    gift.mergeItems = {MergeItemBenefit("toy:1", 3, "main")};
    EXPECT_EQ(popUp->initRewards(gift), 2u);
    EXPECT_EQ(popUp->rewardsCountLayout->activeState(), "Two");
    EXPECT_FALSE(popUp->rewards[2]->gameObject().activeSelf());
}

// Goes through three cases in order: the same sale id again, the same id forced, and a different
// id. Each builds on what the route remembers from the one before, so they cannot be reordered.
TEST_F(OfferRoutesTest, TheEnergyOfferShowsItsStateAndOpensOncePerSaleIdUnlessForced) {
    startTestOffer("FlashEnergySale", crystalsAndEnergy(60, 250));
    EnergySalePopUp* flash = step<EnergySalePopUp>(&EnergySaleRoute::miniRoute);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->popUpTitle->text(), "Energy Flash Sale");
    EXPECT_EQ(flash->stateLayout->activeState(), "FlashSale");
    EXPECT_EQ(flash->crystalsLabel->text(), "60");
    EXPECT_EQ(flash->unlimitedEnergyLabel->text(), "250");
    screenshot("energy_sale_pop_up_flash.png");
    close(*flash);
    EXPECT_EQ(ended, 1);

    // The offer has not been finished at this point, which happens further down. What keeps the
    // pop-up shut is that this sale id has been shown already.
    expectNothingOpens<EnergySalePopUp>(&EnergySaleRoute::miniRoute);
    MiniRouteParams forced;
    forced.forcedStartEnergySale = true;
    EnergySalePopUp* again = step<EnergySalePopUp>(&EnergySaleRoute::miniRoute, forced);
    ASSERT_NE(again, nullptr) << "the energy pop-up forces it";
    close(*again);

    // Ends the flash offer before the super one starts, so the route has a single energy offer to
    // pick and the new pop-up must belong to the new id.
    engine().finishActiveSale(engine().getActiveSaleById("FlashEnergySale"));
    startTestOffer("SuperEnergySaleInfo", crystalsAndEnergy(90, 500));
    EnergySalePopUp* super = step<EnergySalePopUp>(&EnergySaleRoute::miniRoute);
    ASSERT_NE(super, nullptr) << "another sale id opens";
    EXPECT_EQ(super->popUpTitle->text(), "Super Energy Sale");
    EXPECT_EQ(super->stateLayout->activeState(), "SuperEnergy");
    screenshot("energy_sale_pop_up_super.png");
}

// No frame is stepped between the request and the check, so the continuation has to run inside the
// call itself.
TEST_F(OfferRoutesTest, TheEnergyRequestStartsNothingOutsideASaleScene) {
    MiniRouteParams args;
    int done = 0;
    test::PlainScene* plain = openScene<test::PlainScene>("Plain");
    ASSERT_NE(plain, nullptr);
    SalesRoute::tryToStartConcreteSale(SaleType::EnergySale, args, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

// The route is taken from the active offer's info and run with default parameters, without the
// forced flag. As the id was shown a moment before, the step must pass on without a second pop-up.
TEST_F(OfferRoutesTest, AnIconsTimeUpRunsTheEnergyRouteAsNotForced) {
    startTestOffer("FlashEnergySale", crystalsAndEnergy(60, 250));
    EnergySalePopUp* flash = step<EnergySalePopUp>(&EnergySaleRoute::miniRoute);
    ASSERT_NE(flash, nullptr);
    close(*flash);
    const std::optional<MiniRoute> route = engine().getActiveSaleById("FlashEnergySale")->info->getCustomRoute();
    // Guards the dereference below, because an offer may have no custom route.
    ASSERT_TRUE(route);
    expectNothingOpens<EnergySalePopUp>(*route);
}

// Plays a failed purchase and then a successful one on the same offer. The failure brings up a new
// pop-up, and the success closes the offer for good. The continuation is called once over both
// attempts.
TEST_F(OfferRoutesTest, APurchaseEndsTheOfferAsBoughtAndAFailureShowsItAgain) {
    startTestOffer("FlashEnergySale", crystalsAndEnergy(60, 250));
    store.answer = false;
    EnergySalePopUp* popUp = step<EnergySalePopUp>(&EnergySaleRoute::miniRoute);
    ASSERT_NE(popUp, nullptr);
    // Counted again now that the first pop-up is open, so the wait below can end only with the
    // second one.
    std::size_t before = openedCount<EnergySalePopUp>();
    popUp->buyButton->onClick();
    EnergySalePopUp* again = waitFor<EnergySalePopUp>(before);
    ASSERT_NE(again, nullptr);
    // The fake store records the attempt although it answered with a failure, so the referer can
    // be checked before anything has been bought.
    EXPECT_EQ(store.bought.back().referer, RefererCategory::EnergySale);
    store.answer = true;
    again->buyButton->onClick();
    loop.step(60);
    EXPECT_EQ(ended, 1);
    // Once bought, the offer leaves the active list but stays in the history, where
    // `hasSaleBought` marks that it ended through a purchase.
    EXPECT_EQ(engine().getActiveSaleById("FlashEnergySale"), nullptr);
    ASSERT_TRUE(engine().getSaleHistoryInfo("FlashEnergySale"));
    EXPECT_TRUE(engine().getSaleHistoryInfo("FlashEnergySale")->hasSaleBought);
}

// Checks that a decor step counts as run even if it found no offer, and that each of the three
// steps keeps its own count: the interior step still opens after the dog and orchid steps are used
// up.
TEST_F(OfferRoutesTest, TheDecorStepsRunOncePerRun) {
    startTestOffer("PetLoverSaleDog", crystalsAndEnergy(70, 0));
    PetLoverDogPopUp* dog = step<PetLoverDogPopUp>(&PetLoverDogSaleRoute::miniRoute);
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->popUpTitle->text(), "Pet Lover's Special");
    EXPECT_EQ(dog->rewardLabel->text(), "0");
    EXPECT_EQ(dog->buySaleButton->buttonText(), "$10.99");
    screenshot("pet_lover_dog_pop_up.png");
    close(*dog);
    EXPECT_EQ(ended, 1);
    expectNothingOpens<PetLoverDogPopUp>(&PetLoverDogSaleRoute::miniRoute);

    // The orchid step without its offer uses up its run.
    expectNothingOpens<PetLoverOrchidPopUp>(&PetLoverOrchidSaleRoute::miniRoute);
    // With the offer now active, the missing pop-up can no longer be put down to a missing offer.
    // It is the earlier empty run that blocks the step.
    startTestOffer("PetLoverSaleOrchid", crystalsAndEnergy(70, 0));
    expectNothingOpens<PetLoverOrchidPopUp>(&PetLoverOrchidSaleRoute::miniRoute);

    // Both pet offers end first, which leaves the interior offer as the only test offer still
    // active.
    engine().finishActiveSale(engine().getActiveSaleById("PetLoverSaleDog"));
    engine().finishActiveSale(engine().getActiveSaleById("PetLoverSaleOrchid"));
    startTestOffer("InteriorDecoratorSale", crystalsAndEnergy(1250, 0));
    InteriorDecoratorSalePopUp* decor = step<InteriorDecoratorSalePopUp>(&InteriorDecoratorSaleRoute::miniRoute);
    ASSERT_NE(decor, nullptr);
    EXPECT_EQ(decor->popUpTitle->text(), "Pet Lover's Special");
    EXPECT_EQ(decor->crystalsRewardLabel->text(), "1250") << "plain, without grouping";
    screenshot("interior_decorator_pop_up.png");
}

// Needs a test of its own, because the one above uses up the orchid step before its offer starts.
// Here the offer is already active when the step first runs.
TEST_F(OfferRoutesTest, ThePetLoverOrchidOfferShowsZero) {
    startTestOffer("PetLoverSaleOrchid", crystalsAndEnergy(70, 0));
    PetLoverOrchidPopUp* orchid = step<PetLoverOrchidPopUp>(&PetLoverOrchidSaleRoute::miniRoute);
    ASSERT_NE(orchid, nullptr);
    EXPECT_EQ(orchid->rewardLabel->text(), "0");
    screenshot("pet_lover_orchid_pop_up.png");
}

// The gift sets four fields but fills three rows: crystals, booster and one Energy row for the
// energy and the unlimited time together. After closing, the same step passes on although the test
// has not finished the offer.
TEST_F(OfferRoutesTest, TheTravelOfferFillsThreeRowsOnceInTheRun) {
    BonusGift gift;
    gift.crystals = 150;
    BoostersBalanceReader::setBoosterQuantity(gift, Booster::Breakdown, 2);
    gift.energy = 40;
    gift.unlimitedEnergy = 3'600'000;
    startTestOffer("TravelEventParisSale", gift);
    TravelEventParisSalePopUp* popUp = step<TravelEventParisSalePopUp>(&TravelEventParisSaleRoute::miniRoute);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->popUpTitle->text(), "Event Purchase");
    EXPECT_EQ(popUp->filledRows(), 3u);
    using Type = EventPurchaseItem::SaleRewardType;
    EXPECT_EQ(popUp->rewards[0]->type(), Type::Crystals);
    EXPECT_EQ(popUp->rewards[0]->rewardAmountLabel->text(), "150");
    EXPECT_EQ(popUp->rewards[1]->type(), Type::Booster);
    EXPECT_EQ(popUp->rewards[1]->rewardAmountLabel->text(), "x2");
    EXPECT_EQ(popUp->rewards[2]->type(), Type::Energy);
    EXPECT_EQ(popUp->rewardsCountLayout->activeState(), "Three");
    screenshot("travel_event_sale_pop_up.png");
    close(*popUp);
    expectNothingOpens<TravelEventParisSalePopUp>(&TravelEventParisSaleRoute::miniRoute);
}

// Follows the holiday pop-up from opening to the offer's end. `createPopUp` is called directly
// instead of through a route, so the local `calls` stands in for `ended`.
TEST_F(OfferRoutesTest, TheHolidayOfferClosesAtItsEndAndCallsBack) {
    BonusGift gift;
    BoostersBalanceReader::setBoosterQuantity(gift, Booster::Breakdown, 2);
    const SalePtr sale = startTestOffer("HolidaySaleInfo", gift, 60'000);
    // Set before the pop-up is created, because its contents depend on it. The gift holds a
    // booster but no time, so the second slot, "1h" from 3600000 ms, must come from this price
    // list.
    PricelistManager::Instance().setNewPriceList(std::make_shared<const FullPriceList>(
        FullPriceList::fromJSON(JSONObject::createFromString(R"({"payments": [{"productId": "p_10", "dollarPrice": 10,
            "benefit": {"balances": {"list": [{"currency": "breakdown", "amount": 2}]},
                        "unlimitedEnergy": 3600000}}]})"))));
    int calls = 0;
    const std::size_t before = openedCount<HolidaySalePopUp>();
    HolidaySalePopUp::createPopUp(town, sale, HolidayState::NewYear, [&] { ++calls; });
    HolidaySalePopUp* popUp = waitFor<HolidaySalePopUp>(before);
    ASSERT_NE(popUp, nullptr);
    // The discounts are those of `TestOffer`: 40 for index 0 and 60 for any other. It also gives
    // p_10 for every index, which is why both checks show the same price.
    EXPECT_EQ(popUp->discountAverageCheck->text(), "40% OFF");
    EXPECT_EQ(popUp->discountHigherCheck->text(), "60% OFF");
    EXPECT_EQ(popUp->buyButtonAverage->buttonText(), "$10.99");
    EXPECT_EQ(popUp->priceHigherCheck->text(), "$10.99");
    EXPECT_EQ(popUp->referal, RefererCategory::HolidaySale);
    ASSERT_EQ(popUp->itemsViews.size(), 2u);
    EXPECT_EQ(popUp->itemsViews[0]->purchaseCountStateLayout->activeState(), "Two") << "the booster and the time";
    const std::vector<engine::Ref<PopUpPurchaseItem>>& slots = popUp->itemsViews[0]->purchaseItems;
    ASSERT_GE(slots.size(), 2u);
    EXPECT_EQ(slots[0]->purchaseModeStateLayout->activeState(), "Booster");
    EXPECT_EQ(slots[0]->boostersQuantity->text(), "2");
    EXPECT_EQ(slots[1]->purchaseModeStateLayout->activeState(), "Energy");
    EXPECT_EQ(slots[1]->livesQuantity->text(), "1h");
    EXPECT_EQ(slots[1]->getIconSprite()->spriteName(), sale_sprites::kUnlimitedEnergy);
    EXPECT_TRUE(slots[1]->livesSprite->gameObject().activeInHierarchy()) << "the picture shows";
    screenshot("holiday_sale_pop_up.png");
    // Opening the pop-up must not call back; the callback belongs to its end.
    EXPECT_EQ(calls, 0);
    const engine::Ref<HolidaySalePopUp> held(popUp);  // the pop-up may be gone once it has closed
    // The offer lasts 60'000 ms, so 61'000 puts the clock one second past its end. Shifting the
    // clock runs no frames; the 120 steps after it let the expiry be noticed and the pop-up hide.
    advance(61'000);
    loop.step(120);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(!held || held->hideStarted());
}

// The purchase is made to fail, and the callback still comes exactly once. A single entry in the
// store shows that the failed purchase is not repeated.
TEST_F(OfferRoutesTest, TheHolidayOfferCallsBackWhenAPurchaseEndsWhateverItsResult) {
    const SalePtr sale = startTestOffer("HolidaySaleInfo", crystalsAndEnergy(10, 0));
    store.answer = false;
    int calls = 0;
    const std::size_t before = openedCount<HolidaySalePopUp>();
    HolidaySalePopUp::createPopUp(town, sale, HolidayState::NewYear, [&] { ++calls; });
    HolidaySalePopUp* popUp = waitFor<HolidaySalePopUp>(before);
    ASSERT_NE(popUp, nullptr);
    popUp->buyButtonHigh->onClick();
    loop.step(60);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(store.bought.size(), 1u);
    EXPECT_EQ(store.bought[0].referer, RefererCategory::HolidaySale);
}

// Two offers are active when the step starts, and they open one after the other. The continuation
// waits until the last pop-up has closed and is then called once for the whole walk.
TEST_F(OfferRoutesTest, TheSalesStepWalksTheOffersActiveAtItsStartOneAfterAnother) {
    services.level = 4;
    // At level 4 the starter pack is active without the test starting it. The fixture's level 1
    // keeps it out of the other tests.
    ASSERT_EQ(engine().getActiveSales().size(), 1u);
    startTestOffer("FlashEnergySale", crystalsAndEnergy(60, 250));
    StarterPackPopUp* pack = step<StarterPackPopUp>(&SalesRoute::miniRoute);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(openedCount<EnergySalePopUp>(), 0u) << "the second offer waits for the first";
    const std::size_t before = openedCount<EnergySalePopUp>();
    // Buying ends the pack in the middle of the walk. If the walk read the live list, the energy
    // offer would move from index 1 to 0 and be passed over.
    pack->container(StarterPackPopUp::StarterPackType::Simple)->buyButton->onClick();
    EnergySalePopUp* energy = waitFor<EnergySalePopUp>(before);
    ASSERT_NE(energy, nullptr) << "the finished pack leaves the walk where it was";
    EXPECT_EQ(ended, 0);
    close(*energy);
    EXPECT_EQ(ended, 1);
}

// Two separate reasons to pass on: first a sale scene at level 1, where no offer is active, then a
// scene without sales at level 4, where the starter pack would qualify.
TEST_F(OfferRoutesTest, TheSalesStepPassesOnOutsideASaleSceneOrWithoutOffers) {
    expectNothingOpens<StarterPackPopUp>(&SalesRoute::miniRoute);
    services.level = 4;
    openScene<test::PlainScene>("Plain");
    loop.step(30);
    int done = 0;
    MiniRouteParams args;
    // Called directly, with parameters that live only in this test. That is enough here because
    // the continuation has to run before the call returns.
    SalesRoute::miniRoute(GameScene::activeScene(), args, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace bw
