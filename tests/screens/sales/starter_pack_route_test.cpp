/*
 * Runs the launch's sales step over starter-pack offers and checks what the player sees, what the
 * store is asked to sell and when the launch goes on. Most tests open the pack through launch(),
 * act on the pop-up as a player would, then step the loop so that hiding and any follow-up pop-up
 * can finish. `ended` counts the times the step has let the launch go on, and the engine's active
 * sales and sale history show how the offer itself came out. A count of opened pop-ups has to be
 * taken before the action that opens the next one, because the wait compares against it.
 */
#include "screens/sales/starter_pack_route.h"

#include <gtest/gtest.h>

#include "core/storage/key_value.h"
#include "screens/economy/sales/starter_pack_offers.h"
#include "screens/sales/sale_screens_fixture.h"
#include "screens/sales/sales_route.h"
#include "screens/sales/starter_pack_pop_up.h"
#include "shell/popups/message_pop_up.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/pop_up_opening.h"
#include "shell/widgets/candy_button.h"

namespace bw {
namespace {

using Type = StarterPackPopUp::StarterPackType;

// The town launch's sales step over a level-4 player whose starter pack runs.
class StarterPackRouteTest : public test::SaleScreensFixture {
protected:
    // The level is set before the sales are asked for, and the pack is active from then on: no
    // test starts NewStarterPack by hand. Its running time therefore counts from here, which is
    // what the tests that advance the clock rely on.
    StarterPackRouteTest() {
        services.level = 4;
        engine().getActiveSales();
    }

    // Counts the pop-ups before running the step, so one left from an earlier launch in the same
    // test isn't taken for the new one. Callers check the result for null before using it.
    StarterPackPopUp* launch(MiniRouteParams args = {}) {
        const std::size_t before = openedCount<StarterPackPopUp>();
        runStep(&SalesRoute::miniRoute, args);
        return waitFor<StarterPackPopUp>(before);
    }
    // The sure offer opens as a result of closing the pack, so the caller takes `before` ahead of
    // that close.
    MessagePopUp* waitForSureOffer(std::size_t before) { return waitFor<MessagePopUp>(before); }
    // Closes the way a player does, through hideInitiated(), which is what leads to the
    // last-chance question on an expired pack. The 60 steps let the hiding and whatever follows it
    // run.
    void closePopUp(PopUp& popUp) {
        popUp.hideInitiated();
        loop.step(60);
    }
    // Presses the button of the simple container, so it suits a pop-up that shows NewStarterPack.
    void buy(StarterPackPopUp& popUp) {
        popUp.container(Type::Simple)->buyButton->onClick();
        loop.step(60);
    }
    bool starterActive() { return engine().getActiveSaleById("NewStarterPack") != nullptr; }
    std::optional<SaleHistoryInfo> starterHistory() { return engine().getSaleHistoryInfo("NewStarterPack"); }
};

TEST_F(StarterPackRouteTest, TheFirstLaunchShowsTheSimplePackWithItsPriceContentsAndValue) {
    StarterPackPopUp* popUp = launch();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(ended, 0) << "the launch waits for the player";
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Starter Pack");
    StarterPackPopUp::ObjectsContainer* box = popUp->container(Type::Simple);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_FALSE(popUp->container(Type::Super)->gameObject().activeSelf());
    EXPECT_EQ(box->buyButton->buttonText(), "$2.99");
    EXPECT_EQ(box->crystalsLabel->text(), "300");
    EXPECT_EQ(box->energyLabel->text(), "0");
    // The percentage is reckoned on $2, not on the $2.99 of the button: 6 / 2 gives 300%, while 6
    // / 2.99 would give about 200%.
    EXPECT_EQ(popUp->valueLabel->text(), "300%") << "300 crystals are $6 on a $2 pack";
    EXPECT_TRUE(box->timer->isSet());
    EXPECT_EQ(StarterPackRoute::shownOnLevel(), 4);
    // Reads the stored key itself with 0 as the fallback, so a level that was never written would
    // come back as 0 instead of 4.
    EXPECT_EQ(KeyValue::readInt(StarterPackRoute::STORAGE_SHOWN_ON_LEVEL, 0), 4);
    screenshot("starter_pack_pop_up_simple.png");
}

TEST_F(StarterPackRouteTest, APurchaseFinishesThePackAsBoughtAndTheLaunchGoesOn) {
    StarterPackPopUp* popUp = launch();
    ASSERT_NE(popUp, nullptr);
    CandyButton& button = *popUp->container(Type::Simple)->buyButton;
    // Both clicks come before the loop steps, so the second one reaches a pop-up that is still on
    // its way out.
    button.onClick();
    button.onClick();
    loop.step(60);
    ASSERT_EQ(store.bought.size(), 1u) << "a second click while hiding buys nothing";
    EXPECT_EQ(store.bought[0].productId, "p_2");
    EXPECT_EQ(store.bought[0].extraId, "starter_pack");
    EXPECT_EQ(store.bought[0].referer, RefererCategory::StarterPack);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(starterActive());
    ASSERT_TRUE(starterHistory());
    EXPECT_TRUE(starterHistory()->hasSaleBought);
    EXPECT_FALSE(queuedParams("economics.saleHistory.update").empty());
    // Looks for the flag in the text of the last queued update, so the purchase has to reach the
    // request as well as the local history.
    EXPECT_NE(queuedParams("economics.saleHistory.update").back().find("\"hasSaleBought\":true"), std::string::npos);
}

TEST_F(StarterPackRouteTest, AFailedPurchaseShowsThePackAgainAndACloseLetsTheLaunchGoOn) {
    // Makes the store refuse the purchase; it has to be set before the buy button is clicked.
    store.answer = false;
    StarterPackPopUp* popUp = launch();
    ASSERT_NE(popUp, nullptr);
    // Taken while the first pack is already open, so just a second opening can satisfy the wait
    // after the failed purchase.
    const std::size_t before = openedCount<StarterPackPopUp>();
    buy(*popUp);
    StarterPackPopUp* again = waitFor<StarterPackPopUp>(before);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(starterActive());
    closePopUp(*again);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(starterActive()) << "a close of a running pack leaves it running";
}

TEST_F(StarterPackRouteTest, ARunningPackOpensOncePerLevel) {
    StarterPackPopUp* popUp = launch();
    ASSERT_NE(popUp, nullptr);
    closePopUp(*popUp);
    const std::size_t shown = openedCount<StarterPackPopUp>();
    // Runs the step without launch(), since no pop-up is expected to wait for. `ended` still
    // reaches 2 below: a launch with nothing to show goes on as well.
    runStep(&SalesRoute::miniRoute);
    loop.step(60);
    EXPECT_EQ(openedCount<StarterPackPopUp>(), shown) << "the next launch at the same level shows nothing";
    EXPECT_EQ(ended, 2);
    // Moving from level 4 to 5 makes the same running pack due again.
    services.level = 5;
    StarterPackPopUp* afterLevelUp = launch();
    ASSERT_NE(afterLevelUp, nullptr);
    EXPECT_EQ(StarterPackRoute::shownOnLevel(), 5);
}

TEST_F(StarterPackRouteTest, AnExpiredPackIsALastChanceWhoseYesEndsItUnboughtAndWhoseNoShowsItAgain) {
    ASSERT_TRUE(starterActive());
    // Takes the clock past the pack's running time. The pack nevertheless stays among the active
    // sales until the last chance is answered, so the launch still has something to show.
    advance(49 * kHour);
    StarterPackPopUp* popUp = launch();
    ASSERT_NE(popUp, nullptr);
    std::size_t before = openedCount<MessagePopUp>();
    closePopUp(*popUp);
    MessagePopUp* sure = waitForSureOffer(before);
    ASSERT_NE(sure, nullptr);
    EXPECT_EQ(sure->popUpBackground->popUpTitle->text(), "Last Chance");
    EXPECT_EQ(ended, 0);
    screenshot("sure_offer_pop_up.png");

    // Two counts are kept apart here: `packs` for the pack that "no" brings back, and `before` for
    // the question that closing it asks again.
    const std::size_t packs = openedCount<StarterPackPopUp>();
    sure->onNoClick();
    StarterPackPopUp* again = waitFor<StarterPackPopUp>(packs);
    ASSERT_NE(again, nullptr) << "no shows the pack again";
    before = openedCount<MessagePopUp>();
    closePopUp(*again);
    sure = waitForSureOffer(before);
    ASSERT_NE(sure, nullptr);
    sure->onYesClick();
    loop.step(60);
    // The round through "no" didn't end the step; the launch goes on once, after "yes".
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(starterActive());
    ASSERT_TRUE(starterHistory());
    // "Yes" finishes the sale just as a purchase does, but the history keeps it as not bought.
    EXPECT_FALSE(starterHistory()->hasSaleBought);
    EXPECT_TRUE(NewStarterPackSaleInfo::getHasSaleFinished());
}

TEST_F(StarterPackRouteTest, AnExpiredPackShownAsLastChanceIsSkippedWhileARunningOfferOfTheRouteStillOpens) {
    advance(49 * kHour);
    StarterPackPopUp* popUp = launch();
    ASSERT_NE(popUp, nullptr);
    // The player leaves the pop-ups without an answer: the pop-up is taken down with the scene's flow.
    popUp->hide();
    loop.step(60);
    startSale<UltimateValueDealInfo>(now() + 10 * kHour);
    const std::size_t before = openedCount<StarterPackPopUp>();
    // Runs the starter pack route directly instead of the whole sales step. The expired pack has
    // had its last chance, so the route has to pass over it and reach the running deal.
    runStep(&StarterPackRoute::miniRoute);
    StarterPackPopUp* running = waitFor<StarterPackPopUp>(before);
    ASSERT_NE(running, nullptr);
    // Both offers use the same pop-up class, so the sale id is what proves that the right one
    // opened.
    EXPECT_EQ(running->sale->info->getSaleId(), "UltimateValueDeal");
    EXPECT_TRUE(running->container(Type::UltimateValueDeal)->gameObject().activeSelf());
}

TEST_F(StarterPackRouteTest, APopUpThatCannotOpenLetsTheLaunchGoOnAndTheNextLaunchShowsThePack) {
    // Leaves a planned opening pending, which keeps the route's own pop-up from opening until
    // PopUpOpening::clear removes it further down.
    ASSERT_TRUE(PopUp::planPopUpOpen<StarterPackPopUp>(town, [](StarterPackPopUp*) {}));
    runStep(&SalesRoute::miniRoute);
    loop.step(30);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(LastChanceOfferRoute::shared().onStartupAutoShown) << "the pack the player did not see is not counted";
    PopUpOpening::clear(PopUpOpening::pending());
    ASSERT_NE(launch(), nullptr) << "the next launch at the same level shows the pack";
    EXPECT_TRUE(LastChanceOfferRoute::shared().onStartupAutoShown);
}

TEST_F(StarterPackRouteTest, ALastChanceThatCannotOpenIsOfferedAtTheNextLaunch) {
    advance(49 * kHour);
    ASSERT_TRUE(PopUp::planPopUpOpen<StarterPackPopUp>(town, [](StarterPackPopUp*) {}));
    runStep(&SalesRoute::miniRoute);
    loop.step(30);
    EXPECT_EQ(ended, 1);
    // Holds the id of the sale whose last chance was shown. It must stay empty after a failed
    // opening, or the next launch would skip the pack.
    EXPECT_TRUE(LastChanceOfferRoute::shared().shownLastChanceSale.empty());
    PopUpOpening::clear(PopUpOpening::pending());
    ASSERT_NE(launch(), nullptr) << "the expired pack's last chance opens at the next launch";
    EXPECT_EQ(LastChanceOfferRoute::shared().shownLastChanceSale, "NewStarterPack");
}

TEST_F(StarterPackRouteTest, ASureOfferThatCannotOpenLetsTheLaunchGoOn) {
    advance(49 * kHour);
    StarterPackPopUp* popUp = launch();
    ASSERT_NE(popUp, nullptr);
    // Planned after the pack is already up, so it blocks the question that follows the close and
    // not the pack. The pending opening is of a different pop-up class and still stands in the
    // way.
    ASSERT_TRUE(PopUp::planPopUpOpen<StarterPackPopUp>(town, [](StarterPackPopUp*) {}));
    closePopUp(*popUp);
    loop.step(30);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(starterActive()) << "the unanswered last chance leaves the pack";
}

TEST_F(StarterPackRouteTest, TheSuperAndUltimatePacksShowTheirOwnContainers) {
    // The simple pack is finished first, so that the launch comes to the super pack instead.
    engine().finishActiveSale(engine().getActiveSaleById("NewStarterPack"));
    startSale<SuperStarterPackSaleInfo>(now() + 10 * kHour);
    StarterPackPopUp* super = launch();
    ASSERT_NE(super, nullptr);
    StarterPackPopUp::ObjectsContainer* box = super->container(Type::Super);
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_FALSE(super->container(Type::Simple)->gameObject().activeSelf());
    EXPECT_EQ(box->buyButton->buttonText(), "$5.99");
    EXPECT_EQ(box->crystalsLabel->text(), "700");
    EXPECT_EQ(box->chestsLabel->text(), "x0");
    screenshot("starter_pack_pop_up_super.png");
    closePopUp(*super);

    engine().finishActiveSale(engine().getActiveSaleById("SuperStarterPack"));
    const SalePtr ultimate = startSale<UltimateValueDealInfo>(now() + 10 * kHour);
    const std::size_t before = openedCount<StarterPackPopUp>();
    // Opens the pop-up from the sale itself, without the route and its once-per-level rule; the
    // empty callback means nothing follows the close.
    ultimate->info->createPopUp(ultimate, [] {});
    StarterPackPopUp* deal = waitFor<StarterPackPopUp>(before);
    ASSERT_NE(deal, nullptr) << "a tap on the icon shows the offer whatever the launch rules";
    EXPECT_TRUE(deal->container(Type::UltimateValueDeal)->gameObject().activeSelf());
    EXPECT_EQ(deal->container(Type::UltimateValueDeal)->crystalsLabel->text(), "400");
    screenshot("starter_pack_pop_up_ultimate.png");
}

TEST_F(StarterPackRouteTest, UnlimitedEnergyShowsItsLargestUnitAndTheUnlimitedIcon) {
    // The value is in milliseconds: 86,400,000 / 1000 / 60 / 60 / 24 = 1, shown as "1d". It takes
    // precedence over the 50 plain energy set next to it.
    store.products["p_2"].extraBenefits["starter_pack"].unlimitedEnergy = 86'400'000;
    store.products["p_2"].extraBenefits["starter_pack"].energy = 50;
    StarterPackPopUp* popUp = launch();
    ASSERT_NE(popUp, nullptr);
    StarterPackPopUp::ObjectsContainer* box = popUp->container(Type::Simple);
    EXPECT_EQ(box->energyLabel->text(), "1d");
    EXPECT_EQ(box->energyIcon->spriteName(), "items/energy/4");
    popUp->hide();
    loop.step(60);

    store.products["p_2"].extraBenefits["starter_pack"].unlimitedEnergy = 0;
    // A level not shown before is needed for the pack to open a second time. With the unlimited
    // time at 0, the label falls back to the plain amount and the ordinary icon.
    services.level = 6;
    StarterPackPopUp* plain = launch();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->container(Type::Simple)->energyLabel->text(), "50");
    EXPECT_EQ(plain->container(Type::Simple)->energyIcon->spriteName(), "panel_icons/energy");
}

TEST_F(StarterPackRouteTest, APackWithoutItsExtraBenefitShowsItsPriceButNoContents) {
    // The price belongs to the product, while contents and value come from the extra benefit.
    // Without it the labels are empty, not "0", which would read as a real amount.
    store.products["p_2"].extraBenefits.erase("starter_pack");
    StarterPackPopUp* popUp = launch();
    ASSERT_NE(popUp, nullptr);
    StarterPackPopUp::ObjectsContainer* box = popUp->container(Type::Simple);
    EXPECT_EQ(box->buyButton->buttonText(), "$2.99");
    EXPECT_EQ(box->crystalsLabel->text(), "");
    EXPECT_EQ(popUp->valueLabel->text(), "");
}

}  // namespace
}  // namespace bw
