/*
 * Runs the piggy bank's pop-ups in a stepped engine loop, covering the payout, the free prizes, a
 * failed purchase and a declined offer. A test stores an event whose age and bank decide what
 * appears, opens the pop-up directly or through PiggyEventRoute, and steps until it is shown,
 * clickable or gone. Purchases pass through a replaceable function, which lets the fixture count
 * them and choose the answer. A separate fixture checks, without loop or economy, which items the
 * prize preview shows.
 */
#include <gtest/gtest.h>

#include "events/piggy/piggy_fixture.h"
#include "events/piggy/screens/piggy_bank_one_time_offer_pop_up.h"
#include "events/piggy/screens/piggy_event_pop_up.h"
#include "events/piggy/screens/piggy_event_route.h"
#include "events/piggy/screens/piggy_event_widgets.h"
#include "events/piggy/screens/register_piggy_event_screens.h"
#include "game/board/model/merge_produced_items.h"
#include "game/economy/wallet/crystals_manager.h"
#include "platform/engine/game_object.h"
#include "shell/popups/message_pop_up.h"
#include "support/economy/pop_ups_fixture.h"

namespace bw {
namespace {

using Manager = PiggyEventManager;

// The piggy bank's pop-ups over a board with a crystals counter; purchases answer as the test says.
class PiggyScreensTest : public test::PiggyFixtureOn<test::PopUpsEconomyFixture> {
protected:
    PiggyScreensTest() {
        registerPiggyEventScreens(loop.engine.scenes(), loop.engine.templates());
        crystalsPlate = engine::GameObject::create("CrystalsPlate", &board->gameObject());
        crystalsPlate->transform().setLocalPosition({300.0f, 885.0f, 0.0f});
        crystals._destination = crystalsPlate;
        board->panel.crystalsDestination = &crystals;
        // The purchase function is shared beyond this fixture, so the earlier one is kept and put
        // back in the destructor. Otherwise a later test could call a lambda that still points to
        // a destroyed fixture.
        savedPurchase = PiggyEventRoute::purchase();
        PiggyEventRoute::purchase() = [this](std::function<void(bool)> done) {
            ++purchases;
            // The answer comes before the purchase call returns, so the route must cope with a
            // result that is not delayed.
            done(purchaseSucceeds);
        };
    }
    ~PiggyScreensTest() override { PiggyEventRoute::purchase() = savedPurchase; }

    // May return null when the pop-up does not appear, so callers assert on the result before
    // using it.
    PiggyEventPopUp* openMainPopUp() {
        PiggyEventPopUp::createPopUp(board, nullptr);
        PiggyEventPopUp* popUp = waitShown<PiggyEventPopUp>();
        if (popUp) waitFullyVisible(*popUp);
        return popUp;
    }
    static std::string text(const engine::Ref<ui::Label>& label) { return label ? label->text() : "(none)"; }

    engine::GameObject* crystalsPlate = nullptr;
    ConsumablePrizeDestination crystals;
    PiggyEventRoute::Purchase savedPurchase;
    bool purchaseSucceeds = false;
    int purchases = 0;
};

TEST_F(PiggyScreensTest, ThePayoutIsCreditedAtOnceAndItsCrystalsFlyInTenPortions) {
    storeEvent(startedAgo(80, 150));
    // With a pass balance of 1 the stored event owes its bank of 150 to the player, so the pop-up
    // opens in reward mode.
    setBalance(Manager::BALANCE_PASS, 1);
    const std::int32_t before = CrystalsManager::Instance().crystalsQuantity();
    PiggyEventPopUp* popUp = openMainPopUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->mode(), PiggyEventPopUp::Mode::RewardMode);
    EXPECT_EQ(CrystalsManager::Instance().crystalsQuantity(), before + 150) << "credited before the flight";

    // Stops at the first change, so the next check sees exactly one landed portion: a tenth of 150
    // is 15, which leaves 135. The label counts what has still to land, while the wallet already
    // holds the full amount.
    ASSERT_TRUE(loop.stepUntil([&] { return popUp->scoreToAddDuringAnimation() < 150; }));
    EXPECT_EQ(popUp->scoreToAddDuringAnimation(), 135) << "a tenth landed";
    EXPECT_EQ(text(popUp->coinsLabel), "135");
    ASSERT_TRUE(loop.stepUntil([&] { return popUp->scoreToAddDuringAnimation() == 0; }));
    EXPECT_EQ(text(popUp->coinsLabel), "0");
    EXPECT_EQ(CrystalsManager::Instance().crystalsQuantity(), before + 150) << "the flight credits nothing more";
}

TEST_F(PiggyScreensTest, FreePrizesAreGivenAsTheirFlightsLandOrAtOnceWithoutAPlaceToLand) {
    // A bank of 60 reaches the first two prize thresholds but not the third.
    storeEvent(startedAgo(1, 60));
    engine::GameObject& playLevel = *engine::GameObject::create("PlayLevel", &board->gameObject());
    playLevel.transform().setLocalPosition({0.0f, -700.0f, 0.0f});
    // Gives the prizes a place to land, which is what makes their claim wait for the flight.
    board->playLevel = &playLevel;
    PiggyEventPopUp* first = openMainPopUp();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(manager.isRewardClaimed(0)) << "still flying";
    EXPECT_TRUE(mainBoard.calls.empty());
    ASSERT_TRUE(loop.stepUntil([&] { return manager.isRewardClaimed(0) && manager.isRewardClaimed(1); }));
    EXPECT_EQ(mainBoard.calls.size(), 2u);
    EXPECT_FALSE(manager.isRewardClaimed(2)) << "its threshold is not reached";

    first->hideInitiated();
    waitGone<PiggyEventPopUp>();
    board->playLevel = nullptr;
    // Tops the bank of 60 up to exactly the third threshold, which shows that reaching it is
    // enough.
    manager.addPiggyCrystals(PiggyEventManager::PIGGY_BANK_FREE_PRIZE_3 - 60);
    // With playLevel null there is no flight to wait for, so the third prize is already claimed
    // once the pop-up is visible. The first two are not given again, hence 3 calls in all and not
    // 5.
    ASSERT_NE(openMainPopUp(), nullptr);
    EXPECT_TRUE(manager.isRewardClaimed(2));
    EXPECT_EQ(mainBoard.calls.size(), 3u) << "each prize once";
}

TEST_F(PiggyScreensTest, AFailedPurchaseOpensTheMainPopUpAgainAndASecondTapBuysNothing) {
    storeEvent(startedAgo(1, 150));
    int continued = 0;
    PiggyEventRoute::openPopUp([&] { ++continued; });
    PiggyEventPopUp* first = waitShown<PiggyEventPopUp>();
    ASSERT_NE(first, nullptr);
    waitClickable(*first);
    // Both taps come without a loop step between them, so the guard against the second has to take
    // effect inside the first call.
    first->onPurchaseClick();
    first->onPurchaseClick();
    EXPECT_EQ(purchases, 1) << "the second tap comes while the pop-up hides";

    PiggyEventPopUp* again = waitShown<PiggyEventPopUp>();
    ASSERT_NE(again, nullptr);
    // Only the address of first is used here; the pop-up behind it may already be destroyed.
    EXPECT_NE(again, first);
    EXPECT_EQ(continued, 0) << "the route goes on only when the player closes it";
    waitClickable(*again);
    again->hideInitiated();
    waitGone<PiggyEventPopUp>();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(manager.piggyPass(), 0) << "nothing bought";
}

TEST_F(PiggyScreensTest, DecliningTheOfferAsksAndNoShowsTheOfferAgainWhileYesEndsIt) {
    storeEvent(startedAgo(80, 150));
    int continued = 0;
    PiggyEventRoute::openSpecialOfferPopUp([&] { ++continued; });
    // The first pass answers no, and the second pass proves the offer came back by waiting for it
    // again. That pass answers yes, which ends the route and calls the continuation.
    for (const bool yes : {false, true}) {
        PiggyBankSpecialOfferPopUp* offer = waitShown<PiggyBankSpecialOfferPopUp>();
        ASSERT_NE(offer, nullptr) << "answer " << yes;
        waitClickable(*offer);
        offer->hideInitiated();
        MessagePopUp* sure = waitShown<MessagePopUp>();
        ASSERT_NE(sure, nullptr);
        waitClickable(*sure);
        EXPECT_EQ(continued, 0);
        yes ? sure->onYesClick() : sure->onNoClick();
    }
    // The result needs no check of its own: if the loop gives up, continued is still 0 and the
    // next line fails.
    loop.stepUntil([&] { return continued > 0; });
    EXPECT_EQ(continued, 1);
    // Declining for good leaves the same mark as buying, although purchases stays at 0.
    EXPECT_TRUE(manager.isSpecialOfferBought()) << "the offer is gone for this event";
    EXPECT_EQ(shown<PiggyBankSpecialOfferPopUp>(), nullptr);
    EXPECT_EQ(purchases, 0);
}

// The prize preview's items: a chest shows the first item of each group its sub-producers give.
class PiggyPrizePreviewTest : public ::testing::Test {
protected:
    PiggyPrizePreviewTest() {
        catalogue.addChain("apple", 3);
        catalogue.addChain("pear", 2);
    }
    test::FixtureCatalogue catalogue;
};

TEST_F(PiggyPrizePreviewTest, AChestShowsTheFirstItemOfEachGroupItsSubProducersGive) {
    auto chest = std::make_shared<MergeItem>();
    chest->groupId = "chest";
    chest->producedItems = std::make_shared<MergeProducedItems>();
    // The entries are apple level 1, pear level 0 and apple level 2. The last adds nothing because
    // its group is already shown, so the preview is apple:1 and pear:0, in the order of the
    // entries.
    chest->producedItems->setFixedRandomItems(
        {{"apple", nullptr, {{1, 1}}}, {"pear", nullptr, {{0, 1}}}, {"apple", nullptr, {{2, 1}}}});
    chest->producedItems->generateProbabilityPairs(catalogue);
    std::vector<std::string> shown;
    for (const MergeItemPtr& item : PiggyPrizeInfoWidget::itemsShownFor(chest)) shown.push_back(item->serializeId());
    EXPECT_EQ(shown, (std::vector<std::string>{"apple:1", "pear:0"}));

    const MergeItemPtr apple = catalogue.getItem("apple", 2);
    ASSERT_EQ(PiggyPrizeInfoWidget::itemsShownFor(apple).size(), 1u);
    EXPECT_EQ(PiggyPrizeInfoWidget::itemsShownFor(apple).front(), apple) << "an item that makes nothing is itself";

    auto weighted = std::make_shared<MergeItem>();
    weighted->producedItems = std::make_shared<MergeProducedItems>();
    // Weighted groups are not the fixed sub-producers that the preview reads. Such an item does
    // have producedItems, so it does not count as an item that makes nothing and is not shown as
    // itself either.
    weighted->producedItems->producedGroups = std::vector<ProducedGroup>{{"apple", nullptr, {{0, 1}}}};
    EXPECT_TRUE(PiggyPrizeInfoWidget::itemsShownFor(weighted).empty()) << "no sub-producers, nothing shown";
    EXPECT_TRUE(PiggyPrizeInfoWidget::itemsShownFor(nullptr).empty());
}

}  // namespace
}  // namespace bw
