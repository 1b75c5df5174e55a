/*
 * Runs the store route from its opening to its answer, along with the purchases, the sale refresh,
 * the daily deal and the flash sale inside the store pop-up. Each opening through the fixture adds
 * its answer to one shared list, so the order of the entries tells which opening was answered
 * first. Daily-deal payments stay pending until a test ends them, which lets a test close the
 * store in between. Pack purchases go through the fake store, whose policy is set before the
 * click.
 */
#include <gtest/gtest.h>

#include "core/time/backend_time_manager.h"
#include "game/board/tables/merge_demand_manager.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/offers/player_daily_deals.h"
#include "game/economy/rewards/player_daily_rewarded_video.h"
#include "game/economy/wallet/crystals_manager.h"
#include "game/economy/wallet/currency_actions.h"
#include "game/economy/wallet/store_purchase_action.h"
#include "platform/devices/fake_store.h"
#include "screens/economy/rewards/daily_rewarded_video_coins_button.h"
#include "screens/economy/sales/backward_timer.h"
#include "screens/economy/wallet/ensure_enough_routes.h"
#include "screens/store/crystals_pop_up_one_row.h"
#include "screens/store/daily_deals_in_shop.h"
#include "screens/store/daily_deals_manager.h"
#include "screens/store/flash_sale_item.h"
#include "screens/store/game_store_pop_up.h"
#include "screens/store/game_store_route.h"
#include "shell/widgets/state_layout.h"
#include "support/economy/store_screens_fixture.h"

namespace bw {
namespace {

using devices::FakeStore;
using NotEnough = GameStoreRoute::NotEnoughCurrencyType;

// An offer store whose purchases end when the test says so.
class DeferredOfferStore : public test::FakeOfferStore {
public:
    // Keeps the callback instead of calling it, so the payment has neither succeeded nor failed
    // until end() is called.
    void buy(const OfferPayment& payment, std::function<void(bool)> done) override {
        bought.push_back(payment);
        pending.push_back(std::move(done));
    }
    // Answers the oldest pending purchase. At least one must be pending, as front() on an empty
    // vector is undefined. The callback leaves the list before it runs, so a callback that starts
    // another purchase can append to the list without disturbing this one.
    void end(bool success) {
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(success);
    }
    std::vector<std::function<void(bool)>> pending;
};

class GameStoreRouteTest : public test::StoreScreensFixture {
protected:
    // The products and the gift of the daily offer are filled in first, then the store is
    // installed, and the deals manager is initialised last, when all of them are in place.
    GameStoreRouteTest() {
        test::addOfferProducts(deals);
        BonusGift& gift = deals.products["p_5"].extraBenefits["daily_offer_2_3"];
        gift.crystals = 40;
        gift.balances.balances = {{"breakdown", 2}, {"supercharger", 1}};
        OfferStore::install(&deals);
        DailyDealsManager::Instance().init();
    }
    // The store installed in the constructor is a member of this class and is destroyed right
    // after this body. Switching back to the inherited store keeps the installed pointer from
    // dangling.
    ~GameStoreRouteTest() override {
        MergeDemandManager::relogin();
        OfferStore::install(&store);
    }

    GameStoreRoute& route() { return GameStoreRoute::gameStoreRoute(*town); }
    // Does not wait for the pop-up. The answer may be added before this returns, as when the route
    // is already busy, or much later, when the store closes.
    void open(NotEnough notEnough = NotEnough::None) {
        route().startGameStoreRoute(GameStoreRoute::Params(RefererCategory::LevelScene, "", notEnough), std::nullopt,
                                    [this](bool result) { results.push_back(result); });
    }
    // The result is a plain pointer that may be null, so callers assert on it first. Do not use it
    // once the pop-up has been closed and the loop has run on.
    GameStorePopUp* openAndWait(NotEnough notEnough = NotEnough::None) {
        open(notEnough);
        GameStorePopUp* store = waitForPopUp<GameStorePopUp>();
        loop.step(3);
        return store;
    }
    // The amount is written to the record and also given to the manager, so both hold the same
    // balance before a purchase is tried.
    void setCrystals(std::int32_t amount) {
        record().coreData->crystals = amount;
        CrystalsManager::Instance().setCrystalsQuantity(amount);
    }

    // An offer of `count` tool items, ending in a day.
    static MergeStoreOffer offerOf(std::size_t count, std::int32_t amount = 5) {
        MergeStoreOffer offer;
        offer.validUntil = BackendTime::Now().asBackendTime() + 86'400'000;
        for (std::size_t i = 0; i < count; ++i) {
            MergeOfferItem item;
            // Ids repeat after four items while prices keep rising: a count of 6 gives tool:0, 1,
            // 2, 3, 0, 1 at prices 20 to 25.
            item.itemQuantity = MergeItemQuantity("tool:" + std::to_string(i % 4), amount);
            item.price = 20 + static_cast<std::int32_t>(i);
            item.tableId = "main";
            offer.offers.push_back(item);
        }
        return offer;
    }
    // Moves the sections up by `offset` design units, within the scroll's bounds.
    void scrollDown(GameStorePopUp& store, float offset) {
        store.scrollView->moveRelative({0.0f, offset, 0.0f});
        store.scrollView->restrictWithinBounds(true);
        loop.step(2);
    }

    DeferredOfferStore deals;
    std::vector<bool> results;
};

TEST_F(GameStoreRouteTest, TheStoreShowsTheSixPacksWithTheirBadgesAndASecondOpeningIsAnsweredFalseAtOnce) {
    GameStorePopUp* store = openAndWait();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(route().isBusy());
    ASSERT_EQ(store->crystalsRows.size(), 6u);
    const std::vector<const char*> crystals = {"100", "250", "500", "1 000", "2 000", "5 000"};
    for (std::size_t i = 0; i < crystals.size(); ++i) {
        SCOPED_TRACE(i);
        CrystalsPopUpOneRow& row = *store->crystalsRows[i];
        EXPECT_TRUE(row.gameObject().activeInHierarchy());
        EXPECT_EQ(row.crystalsQuantity->text(), crystals[i]);
        EXPECT_FALSE(row.priceButton->label->text().empty()) << "the store's price";
        // Rows 2 and 4, the packs of 500 and 2 000, are the ones with a badge; the other four must
        // keep theirs hidden.
        const bool badge = i == 2 || i == 4;
        EXPECT_EQ(row.offerTitle->activeInHierarchy(), badge);
    }
    EXPECT_EQ(store->crystalsRows[2]->offerLabel->text(), "Most Popular");
    EXPECT_EQ(store->crystalsRows[4]->offerLabel->text(), "Best Offer");
    EXPECT_TRUE(store->dailyDeals->gameObject().activeInHierarchy()) << "today's deal";
    ASSERT_TRUE(screenshotWhenShown("game_store_top"));

    // The first opening is still unanswered here, so the single false that follows belongs to this
    // second one. The first adds its own false only when the player closes the store.
    open();
    EXPECT_EQ(results, std::vector<bool>{false}) << "answered at once";
    loop.step(5);
    EXPECT_EQ(openPopUp<GameStorePopUp>(), store) << "the first store stays";
    closeAsPlayer(*store);
    loop.step(2);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_FALSE(route().isBusy());
}

TEST_F(GameStoreRouteTest, AStoreThatCannotOpenAnswersFalseAndTheNextOpeningWorks) {
    struct Case {
        const char* name;
        std::function<void()> block;
        std::function<void()> release;
    };
    // Each case sets up one obstacle and removes it again, so the next case starts without it.
    // ASSERT_TRUE inside a lambda leaves only that lambda, so a failed plan is reported and the
    // case still runs on.
    const std::vector<Case> cases = {
        {"game time invalid", [] { BackendTimeManager::Instance()->setTimeValidity(false); },
         [] { BackendTimeManager::Instance()->setTimeValidity(true); }},
        {"another open pending", [this] { ASSERT_TRUE(PopUp::planPopUpOpen<GameStorePopUp>(town, nullptr)); },
         [this] { loop.step(200); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        results.clear();
        row.block();
        open();
        // The refusal may come some frames after the call, so the loop runs until an answer is
        // there.
        loop.stepUntil([&] { return !results.empty(); });
        EXPECT_EQ(results, std::vector<bool>{false});
        // A route left busy would refuse the next opening too, and the next case would then see
        // false for the wrong reason.
        EXPECT_FALSE(route().isBusy());
        row.release();
    }
}

TEST_F(GameStoreRouteTest, AFailedPackPurchaseReopensTheStoreAndABoughtOneReportsTrueWithItsCrystals) {
    GameStorePopUp* store = openAndWait();
    ASSERT_NE(store, nullptr);
    // The policy has to be set before the click, since the purchase starts with it.
    FakeStore::setPolicy(FakeStore::Policy::Fail);
    store->crystalsRows[0]->priceButton->onClick();
    EXPECT_TRUE(store->hideStarted()) << "the store leaves while the purchase runs";
    GameStorePopUp* again = nullptr;
    // The first store may still be sliding out, so any open store is not enough: it has to be a
    // different object.
    loop.stepUntil([&] { return (again = openPopUp<GameStorePopUp>()) != nullptr && again != store; });
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(results.empty()) << "the opener is not told of the failure";
    EXPECT_EQ(analytics.storeViews.size(), 1u) << "the store view is logged at the opening only";

    FakeStore::setPolicy(FakeStore::Policy::Succeed);
    loop.step(3);
    again->crystalsRows[1]->priceButton->onClick();
    loop.stepUntil([&] { return !results.empty(); });
    EXPECT_EQ(results, std::vector<bool>{true});
    // The balance is the 250 of the second row alone, which shows that the failed purchase of the
    // 100 pack added nothing.
    EXPECT_EQ(crystals(), 250);
    EXPECT_EQ(queuedParams(StorePurchaseAction::kActionId).size(), 1u);
    EXPECT_FALSE(route().isBusy());
}

TEST_F(GameStoreRouteTest, ClosingAStoreOpenedForMissingCrystalsAnswersTheSpendingFalse) {
    std::vector<bool> spending;
    // Asking for 30 crystals opens the store, and the request stays unanswered until that store
    // closes. The referer given here travels through the route into the logged store view.
    EnsureEnoughCrystalsRoute::ensureEnough(30, PurchaseReferer(RefererCategory::MergeSpeedUp, "tool:3"), std::nullopt,
                                            [&](bool enough) { spending.push_back(enough); });
    GameStorePopUp* store = waitForPopUp<GameStorePopUp>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->params()->notEnoughType, NotEnough::Crystals);
    EXPECT_EQ(route().params().referer, RefererCategory::MergeSpeedUp);
    EXPECT_EQ(analytics.storeViews, std::vector<RefererCategory>{RefererCategory::MergeSpeedUp});
    closeAsPlayer(*store);
    loop.step(2);
    EXPECT_EQ(spending, std::vector<bool>{false});
}

TEST_F(GameStoreRouteTest, ARefreshSpendsThePriceOnlyWhenThePlayerHoldsIt) {
    GameStorePopUp* store = openAndWait();
    ASSERT_NE(store, nullptr);
    std::vector<bool> told;
    store->signalOnSaleBought.addListener([&](bool bought) { told.push_back(bought); });
    // One crystal short of the price of 10: the listener hears false, and no spending action is
    // queued.
    setCrystals(9);
    route().refreshSale(10);
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_EQ(crystals(), 9) << "nothing spent";
    EXPECT_TRUE(queuedParams(UseCrystalsKind::kActionId).empty());

    setCrystals(25);
    route().refreshSale(10);
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    // 25 less 10 is 15; a second deduction would leave 5.
    EXPECT_EQ(crystals(), 15) << "spent once";
    EXPECT_EQ(queuedParams(UseCrystalsKind::kActionId).size(), 1u);
    ASSERT_EQ(analytics.crystalUsages.size(), 1u);
    // The product id ends in the price that was paid.
    EXPECT_EQ(analytics.crystalUsages[0].productId, "sale_renew:10");
    EXPECT_EQ(analytics.crystalUsages[0].referer, RefererCategory::RefreshSale);
}

TEST_F(GameStoreRouteTest, ADailyDealPaidAfterTheStoreClosedIsStillRecordedAndAFailedOneChangesNothing) {
    GameStorePopUp* store = openAndWait();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->dailyDeals->offer());
    store->dailyDeals->buyOfferButton->onClick();
    ASSERT_EQ(deals.bought.size(), 1u);
    EXPECT_EQ(deals.bought[0].referer, RefererCategory::DailyDeals);
    EXPECT_EQ(deals.bought[0].extraId, store->dailyDeals->offer()->toString());
    // Ends the first payment and removes it, so the click that follows leaves exactly one payment
    // pending again.
    deals.end(false);
    EXPECT_FALSE(DailyDealsManager::Instance().curDealBought());
    EXPECT_TRUE(store->dailyDeals->gameObject().activeSelf()) << "a failure leaves the store unchanged";

    store->dailyDeals->buyOfferButton->onClick();
    // The store closes while its payment is still pending. From here on the pointer to it is not
    // used, and the payment's callback has to work without the pop-up.
    closeAsPlayer(*store);
    loop.step(3);
    ASSERT_EQ(openPopUp<GameStorePopUp>(), nullptr);
    deals.end(true);
    EXPECT_TRUE(DailyDealsManager::Instance().curDealBought()) << "recorded with the store gone";
    EXPECT_FALSE(queuedParams(UpdateDailyDealsAction::kActionId).empty());

    // The closed store has already added its answer, so the list is emptied before the next
    // opening.
    results.clear();
    GameStorePopUp* next = openAndWait();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->dailyDeals->gameObject().activeSelf()) << "not sold again today";
}

TEST_F(GameStoreRouteTest, ADailyDealBoughtWithTheStoreOpenHidesItsSection) {
    GameStorePopUp* store = openAndWait();
    ASSERT_NE(store, nullptr);
    store->dailyDeals->buyOfferButton->onClick();
    // The click must have handed the payment over by now, because end() needs one pending.
    deals.end(true);
    EXPECT_FALSE(store->dailyDeals->gameObject().activeSelf());
    EXPECT_TRUE(DailyDealsManager::Instance().curDealBought());
    EXPECT_TRUE(route().isBusy()) << "the store stays open";
}

TEST_F(GameStoreRouteTest, TheFlashSaleIsLockedBelowLevelThreeWithTheLevelInItsTexts) {
    // The level is set before the store opens, so the section is built locked from the start.
    setLevel(2);
    GameStorePopUp* store = openAndWait();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->flashSaleLayout->activeState(), std::string("Locked"));
    EXPECT_EQ(store->flashSaleRequiredDescription->text(), "Reach Experience Level 3 to open the Flash Sale");
    EXPECT_EQ(store->flashSaleExperienceLevel->text(), "3");
    scrollDown(*store, 1200.0f);
    ASSERT_TRUE(screenshotWhenShown("game_store_flash_sale_locked"));
}

TEST_F(GameStoreRouteTest, ReachingLevelThreeWhileOpenShowsTheOfferAndAnotherItemCountRebuildsTheGrid) {
    setLevel(2);
    // The offer is present although the player is below the level, so the empty list checked next
    // comes from the lock and not from a missing offer.
    MergeDemandManager::Instance().lastOffer().setValue(offerOf(6));
    GameStorePopUp* store = openAndWait();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->renderedItems().empty()) << "no offer while locked";

    // Only the level changes here. The open store must pick that up by itself and fill the grid
    // with the offer it held back.
    setLevel(3);
    EXPECT_EQ(store->flashSaleLayout->activeState(), std::string("Unlocked"));
    ASSERT_EQ(store->renderedItems().size(), 6u);
    EXPECT_EQ(store->flashSaleTimer->endTime().asBackendTime(),
              MergeDemandManager::Instance().lastOffer().value()->validUntil);
    EXPECT_EQ(store->refreshSalePrice->text(),
              std::to_string(MergeDemandManager::Instance().getRefreshSaleCrystalsPrice()));
    scrollDown(*store, 1330.0f);
    ASSERT_TRUE(screenshotWhenShown("game_store_flash_sale_unlocked"));

    // The reference and the plain pointer serve different checks: the pointer compares identity
    // after an update, and the reference turns false once the slot is destroyed.
    const engine::Ref<FlashSaleItem> firstSlot = store->renderedItems()[0];
    const FlashSaleItem* first = firstSlot.get();
    MergeDemandManager::Instance().lastOffer().setValue(offerOf(6, 8));
    EXPECT_EQ(store->renderedItems()[0].get(), first) << "the same count updates the slots in place";
    EXPECT_EQ(store->renderedItems()[0]->activeItem().itemQuantity.amount, 8);

    // Going from 6 items to 3 changes the count, so the grid is rebuilt instead of updated.
    MergeDemandManager::Instance().lastOffer().setValue(offerOf(3));
    ASSERT_EQ(store->renderedItems().size(), 3u);
    // Destroyed objects need the loop to run before they are gone. Afterwards the table must have
    // 3 children, where 9 would mean that the old six had stayed.
    loop.step(2);
    EXPECT_FALSE(firstSlot) << "the old slots are destroyed";
    EXPECT_EQ(store->flashSaleTable->gameObject().childCount(), 3u);
}

TEST_F(GameStoreRouteTest, AfterTodaysVideoRewardTheStoresVideoButtonWaits) {
    PlayerDailyRewardedVideo watched;
    // The reward counts as today's because the last watch is set to the current backend time. The
    // action is queued before the store opens, so the button finds it when it is first shown.
    watched.lastRewardedVideoWatch = BackendTime::Now();
    queue.pending.addAction(std::make_shared<DailyRewardedVideoAction>(BonusGift(), watched),
                            PendingActionMode::SaveImmediately);
    GameStorePopUp* store = openAndWait();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->coinsForRewardedVideo->state(), DailyRewardedVideoCoinsButton::RewardedVideoState::Wait);
    scrollDown(*store, 5000.0f);
    ASSERT_TRUE(screenshotWhenShown("game_store_video_waiting"));
}

}  // namespace
}  // namespace bw
