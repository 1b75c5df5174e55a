/*
 * Opens the pop-up that reports a purchase and checks its texts, its prize flights and the moment
 * it closes. open() goes through the purchase screens, counts the route's end and the continue
 * signal, and waits until the pop-up is open. On success the first press starts one flight for
 * crystals and one for energy, which freeze their counters and hold the pop-up open until they
 * land. A failed purchase, a second press or a scene without prize destinations closes it at the
 * press. However it closes, the counters must be released and the panel lowered again.
 */
#include "screens/economy/currency_views/purchase_pop_up.h"

#include <gtest/gtest.h>

#include "shell/widgets/candy_button.h"
#include "support/economy/screens_fixture.h"

namespace bw {
namespace {

using Status = PurchasePopUp::Status;

// The result pop-up of a purchase of 50 crystals and 10 energy, opened through the purchase routes' screen.
class PurchasePopUpTest : public test::ScreensFixture {
protected:
    PurchasePopUpTest() {
        setBalances(100, 20);
        scene = &openPrizesScene();
        scene->topPanel->energyCounter().value = 30;
        followPopUps(*scene);
    }

    static PaymentConfirmationInfo crystalsAndEnergy() {
        PaymentConfirmationInfo info;
        info.icon = PaymentConfirmationInfo::Icon::Crystals;
        info.quantity = 50;
        // The placeholder is filled with the quantity, so 50 gives "+50 crystals"; the fail label
        // is shown as it stands.
        info.successLabel = "+{added_count} crystals";
        info.failLabel = "No crystals this time";
        info.transactionBenefit.crystals = 50;
        info.transactionBenefit.energy = 10;
        return info;
    }
    PurchasePopUp* open(Status status) {
        PurchaseScreens::current().purchasePopUp(status, crystalsAndEnergy(), [this] { ++routeEnds; });
        // Also stops when the route ends without a pop-up, in which case open() returns null. The
        // tests therefore assert the pointer before they use it.
        loop.stepUntil([&] { return lastOpened<PurchasePopUp>() != nullptr || routeEnds > 0; });
        PurchasePopUp* popUp = lastOpened<PurchasePopUp>();
        if (popUp != nullptr) {
            // Listens before the wait for the opening, so that no press can come before the
            // listener.
            popUp->signalContinueClick().addListener([this] { ++continueClicks; });
            waitOpened(popUp);
        }
        return popUp;
    }
    static std::vector<std::string> slotTexts(const PurchasePopUp& popUp) {
        std::vector<std::string> texts;
        for (const auto& label : popUp.purchaseQuantityLabels) {
            // Hidden slots are left out: they may still hold a label, but the player sees no prize
            // there.
            if (label->gameObject().activeInHierarchy()) texts.push_back(label->text());
        }
        return texts;
    }
    test::TestTopPanel& panel() { return *scene->topPanel; }

    test::PrizesScene* scene = nullptr;
    int routeEnds = 0;
    int continueClicks = 0;
};

TEST_F(PurchasePopUpTest, ASuccessShowsBothPrizesAndClosesOnceBothHaveFlown) {
    PurchasePopUp* popUp = open(Status::Success);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(slotTexts(*popUp), (std::vector<std::string>{"+50", "+10"}));
    EXPECT_EQ(popUp->purchaseIcons[0]->spriteName(), "panel_icons/crystals");
    EXPECT_EQ(popUp->purchaseIcons[1]->spriteName(), "panel_icons/energy");
    EXPECT_EQ(popUp->iconsPlacingStateLayout->activeState(), std::string("TwoIcons"));
    EXPECT_EQ(popUp->purchaseLabel->text(), "+50 crystals");
    EXPECT_EQ(popUp->purchaseStatusLabel->text(), "Purchase successfully complited!");
    EXPECT_EQ(popUp->purchaseStatusIcon->spriteName(), "panel_icons/purchase_success");
    screenshot("purchase_pop_up_success.png");

    popUp->continueButton->onClick();
    // Both flights count as active within the press itself, with no frame in between, and the
    // counters are already frozen so that they cannot jump ahead of the icons.
    EXPECT_EQ(popUp->countOfActiveAnimations(), 2);
    EXPECT_EQ(panel().crystalsCounter().animationModeRequests(), 1);
    EXPECT_EQ(panel().energyCounter().animationModeRequests(), 1);
    // A watching reference that turns false once the pop-up is destroyed. The raw pointer must not
    // be touched after the wait below, so the later checks read the fixture and the panel.
    const engine::Ref<PurchasePopUp> shown(popUp);
    loop.step();
    EXPECT_FALSE(popUp->hideStarted()) << "the pop-up waits for the flights";
    ASSERT_TRUE(loop.stepUntil([&] { return !shown; }));
    EXPECT_EQ(continueClicks, 1);
    EXPECT_EQ(routeEnds, 1);
    EXPECT_EQ(panel().crystalsCounter().animationModeRequests(), 0);
    EXPECT_EQ(panel().energyCounter().animationModeRequests(), 0);
    EXPECT_EQ(panel().raiseRequests, 0);
}

TEST_F(PurchasePopUpTest, AFailureShowsNoPrizesAndClosesAtTheFirstPress) {
    PurchasePopUp* popUp = open(Status::Fail);
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(slotTexts(*popUp).empty());
    EXPECT_EQ(popUp->countOfPurchasedItems(), 0);
    EXPECT_EQ(popUp->purchaseLabel->text(), "No crystals this time");
    EXPECT_EQ(popUp->purchaseStatusLabel->text(), "Purchase failed!");
    EXPECT_EQ(popUp->purchaseStatusIcon->spriteName(), "panel_icons/purchase_failure");
    screenshot("purchase_pop_up_failure.png");
    // No prizes means no flights to wait for, so hiding starts within the press and the counters
    // are not frozen at all.
    popUp->continueButton->onClick();
    EXPECT_TRUE(popUp->hideStarted());
    EXPECT_EQ(panel().crystalsCounter().animationModeRequests(), 0);
    EXPECT_EQ(continueClicks, 1);
    loop.step(60);
    EXPECT_EQ(routeEnds, 1);
}

TEST_F(PurchasePopUpTest, ASecondPressClosesAtOnceAndTheFlightsStillLand) {
    PurchasePopUp* popUp = open(Status::Success);
    ASSERT_NE(popUp, nullptr);
    popUp->continueButton->onClick();
    loop.step(3);
    // Comes three frames into the flights. It hides the pop-up without waiting for them, and the
    // continue signal is not sent again, so continueClicks stays 1.
    popUp->continueButton->onClick();
    EXPECT_TRUE(popUp->hideStarted());
    loop.step(120);
    EXPECT_EQ(continueClicks, 1);
    EXPECT_EQ(routeEnds, 1);
    EXPECT_EQ(panel().crystalsCounter().animationModeRequests(), 0);
    EXPECT_EQ(panel().raiseRequests, 0);
}

TEST_F(PurchasePopUpTest, APopUpClosedMidFlightLeavesNoCounterFrozenAndThePanelDown) {
    PurchasePopUp* popUp = open(Status::Success);
    ASSERT_NE(popUp, nullptr);
    popUp->continueButton->onClick();
    loop.step(3);
    // Hides the pop-up from outside while both flights are in the air. Their hold on the counters
    // and the panel must be given back here too, or the numbers would stay frozen for the rest of
    // the scene.
    popUp->hide();
    loop.step(120);
    EXPECT_EQ(panel().crystalsCounter().animationModeRequests(), 0);
    EXPECT_EQ(panel().energyCounter().animationModeRequests(), 0);
    EXPECT_EQ(panel().raiseRequests, 0);
    // The pop-up shows a purchase but does not credit it: the released counter goes back to the
    // record, still the 20 from the constructor and not 70.
    EXPECT_EQ(panel().crystalsCounter().crystalsLabel->text(), "20");
    EXPECT_EQ(routeEnds, 1);
}

TEST_F(PurchasePopUpTest, OnASceneWithoutPrizeDestinationsThePressClosesAtOnce) {
    test::PlainScene* plain = openScene<test::PlainScene>("Plain");
    ASSERT_NE(plain, nullptr);
    loop.step(30);
    PurchasePopUp* popUp = nullptr;
    // Built directly on the plain scene and not through open(), so the route and click counters of
    // the fixture play no part in this test.
    PurchasePopUp::createPopUp(plain, {Status::Success, crystalsAndEnergy()},
                               [&](PurchasePopUp* opened) { popUp = opened; });
    ASSERT_NE(waitOpened(popUp), nullptr);
    popUp->continueButton->onClick();
    EXPECT_TRUE(popUp->hideStarted());
}

}  // namespace
}  // namespace bw
