/*
 * Runs the purchase routes for inner products and boosters against recorded screens and checks
 * balances, reports and the outcome handed to the caller. A route checks the price against the
 * balances, may turn to the store for missing crystals, and may wait for a result pop-up. The
 * recorder keeps the callbacks it receives, and a test calls them to play the player's part, so a
 * route stays open until then. Each route must give its caller one outcome, even when no screen
 * can be shown.
 */
#include <gtest/gtest.h>

#include "game/economy/wallet/balances_manager.h"
#include "game/economy/wallet/booster_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "screens/economy/wallet/buy_booster_route.h"
#include "screens/economy/wallet/buy_inner_product_route.h"
#include "screens/economy/wallet/purchase_screens.h"
#include "shell/popups/pop_up.h"
#include "shell/popups/pop_up_opening.h"
#include "support/economy/economy_fixture.h"

namespace bw {
namespace {

using Status = PurchasePopUpStatus;
using Route = BuyInnerProductRoute;

// Screens that keep what the routes opened and answer as the test scripts them.
struct RecordingScreens {
    // The closed callback is kept and not called, so a route that waits for its pop-up stays open
    // until the test calls it.
    struct PopUp {
        Status status;
        PaymentConfirmationInfo info;
        PurchaseScreens::Closed closed;
    };
    std::vector<PopUp> purchasePopUps;
    std::vector<PurchaseScreens::BoosterPicked> boosterPopUps;
    std::vector<PurchaseScreens::StoreEnded> stores;

    // The handlers capture this recorder, so it must outlive their stay in the shared
    // PurchaseScreens.
    void install() {
        PurchaseScreens& screens = PurchaseScreens::current();
        screens.showPurchasePopUp = [this](Status status, const PaymentConfirmationInfo& info, auto closed) {
            purchasePopUps.push_back({status, info, std::move(closed)});
        };
        screens.showBuyBoosterPopUp = [this](Booster, auto picked) { boosterPopUps.push_back(std::move(picked)); };
        screens.openStoreForCrystals = [this](const PurchaseReferer&, const auto&, auto ended) {
            stores.push_back(std::move(ended));
        };
    }
};

class PurchaseRoutesTest : public test::EconomyFixture {
protected:
    // The balances go into the record before the managers are initialised. Tests start from 100
    // coins and 50 crystals, and their numbers build on that.
    PurchaseRoutesTest() {
        record().coreData->coins = 100;
        record().coreData->crystals = 50;
        CoinsManager::Instance().init();
        CrystalsManager::Instance().init();
        BalancesManager::Instance().init();
        screens.install();
    }
    // Removes the handlers while the recorder still exists: members are destroyed after this body
    // has run. Later tests then find no handler pointing at a dead object.
    ~PurchaseRoutesTest() override { PurchaseScreens::current() = PurchaseScreens(); }

    // With giftCrystals left at 0 the route ends without a result pop-up. Tests that need the
    // pop-up pass a gift.
    static std::shared_ptr<const InnerProduct> product(std::int32_t coins, std::int32_t crystals,
                                                       std::int32_t giftCrystals = 0) {
        BonusGift benefit;
        benefit.crystals = giftCrystals;
        return std::make_shared<const InnerProduct>("decor_pack", coins, crystals, benefit);
    }
    // Starts a purchase whose outcomes land in `results`.
    void buy(std::shared_ptr<const InnerProduct> bought, bool immediate = false) {
        Route::startBuyInnerProductRoute(std::move(bought), {RefererCategory::MapTask, "task-7", immediate},
                                         std::nullopt, [this](bool success) { results.push_back(success); });
    }

    RecordingScreens screens;
    std::vector<bool> results;
};

TEST_F(PurchaseRoutesTest, AFreeProductIsBoughtAtOnceWithoutACurrencyReport) {
    buy(product(0, 0));
    EXPECT_EQ(results, std::vector<bool>{true});
    // The JSON is compared as a whole text, so key order counts too. The zero prices and the zero
    // gift do not appear in it.
    EXPECT_EQ(
        queuedParams("economics.transactions.buy-inner-product"),
        (std::vector<std::string>{
            R"({"benefit":{"category":null},"productId":"decor_pack","product":{"benefit":{"category":null},"productId":"decor_pack"},"giftVersion":1})"}));
    EXPECT_TRUE(analytics.innerCurrencyUsages.empty());
    EXPECT_TRUE(screens.purchasePopUps.empty()) << "a gift without a confirmation shows nothing";
}

TEST_F(PurchaseRoutesTest, BothPricesAreCheckedChargedAndReported) {
    // Leaves 100 - 40 = 60 coins and 50 - 30 = 20 crystals, the balances that the next two
    // purchases just exceed.
    buy(product(40, 30));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(record().coreData->coins, 60);
    EXPECT_EQ(record().coreData->crystals, 20);
    using Usage = test::RecordingAnalytics::CurrencyUsage;
    EXPECT_EQ(analytics.innerCurrencyUsages,
              (std::vector<Usage>{{"decor_pack", 40, PaymentCurrency::Coins, RefererCategory::MapTask},
                                  {"decor_pack", 30, PaymentCurrency::Crystals, RefererCategory::MapTask}}));

    // 61 coins against 60 fails by one.
    buy(product(61, 10));
    EXPECT_EQ(results, (std::vector<bool>{true, false})) << "too few coins, though crystals suffice";
    EXPECT_TRUE(screens.stores.empty()) << "lacking coins never opens the store";
    // The coins suffice this time, but 21 crystals against 20 are one short, which sends the route
    // to the store.
    buy(product(10, 21));
    ASSERT_EQ(screens.stores.size(), 1u) << "lacking crystals opens the store";
    // The store reports success, yet no crystals were added. The route checks the balance again
    // instead of relying on that answer, so the purchase fails.
    screens.stores[0](true);
    EXPECT_EQ(results, (std::vector<bool>{true, false, false})) << "the store's purchase left too few crystals";
    EXPECT_EQ(record().coreData->coins, 60);
    EXPECT_EQ(record().coreData->crystals, 20);
    // The one queued entry belongs to the first purchase; the failed ones send nothing and charge
    // nothing.
    EXPECT_EQ(queued().size(), 1u);
}

TEST_F(PurchaseRoutesTest, CrystalsBoughtInTheStoreCompleteThePurchase) {
    buy(product(0, 80));
    ASSERT_EQ(screens.stores.size(), 1u);
    EXPECT_TRUE(results.empty()) << "it waits for the store";
    // The crystals arrive before the store reports its end, since the route looks at the balance
    // at that moment: 50 + 40 - 80 leaves 10.
    CrystalsManager::Instance().addCrystals(40, RefererCategory::GameStore, std::nullopt, "crystals_1",
                                            PendingActionMode::SaveLater);
    screens.stores[0](true);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(record().coreData->crystals, 10);
}

TEST_F(PurchaseRoutesTest, AnImmediatePurchaseShowsNoPopUpWhateverTheOutcome) {
    // Both products carry a gift, which would normally bring up the result pop-up. The second one
    // lacks coins, not crystals, so the store stays out of it.
    buy(product(0, 10, 100), true);
    buy(product(500, 0, 100), true);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_TRUE(screens.purchasePopUps.empty());
}

TEST_F(PurchaseRoutesTest, TheResultPopUpEndsTheRouteOnceWhenItCloses) {
    buy(product(0, 10, 100));
    ASSERT_EQ(screens.purchasePopUps.size(), 1u);
    EXPECT_EQ(screens.purchasePopUps[0].status, Status::Success);
    EXPECT_EQ(screens.purchasePopUps[0].info.icon, PaymentConfirmationInfo::Icon::Crystals);
    EXPECT_TRUE(results.empty()) << "it ends when the pop-up closes";
    screens.purchasePopUps[0].closed();
    screens.purchasePopUps[0].closed();
    EXPECT_EQ(results, std::vector<bool>{true}) << "a second close ends nothing";

    // 500 crystals are out of reach even if the first purchase's gift of 100 is counted, so the
    // route has to go to the store.
    buy(product(0, 500, 100));
    ASSERT_EQ(screens.stores.size(), 1u);
    // A store left without a purchase leads to the failure pop-up, and the outcome waits for that
    // pop-up to close, just as a success does.
    screens.stores[0](false);
    ASSERT_EQ(screens.purchasePopUps.size(), 2u);
    EXPECT_EQ(screens.purchasePopUps[1].status, Status::Fail);
    screens.purchasePopUps[1].closed();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(PurchaseRoutesTest, WithoutInstalledScreensEveryRouteStillEnds) {
    // Default screens have no handlers. The first purchase must not wait for a pop-up that cannot
    // appear, and the second must treat the absent store as a failure.
    PurchaseScreens::current() = PurchaseScreens();
    buy(product(0, 10, 100));
    buy(product(0, 999, 100));
    EXPECT_EQ(results, (std::vector<bool>{true, false})) << "no pop-up to wait for, no store to buy in";
}

TEST_F(PurchaseRoutesTest, APopUpWhoseOpenWouldBeDroppedEndsTheRouteAtOnce) {
    // A planned opening is now pending, and a further pop-up would be dropped. A route waiting for
    // the close of such a pop-up would never end.
    ASSERT_TRUE(PopUp::planPopUpOpen<PopUp>(nullptr, [](PopUp*) {}));
    buy(product(0, 10, 100));
    BuyBoosterRoute::startBuyBooster(Booster::Breakdown, {}, std::nullopt,
                                     [this](const auto& result) { results.push_back(result.success); });
    // Takes the planned opening away again, so that it does not carry over into other tests.
    PopUpOpening::clear(PopUpOpening::pending());
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_TRUE(screens.purchasePopUps.empty());
    EXPECT_TRUE(screens.boosterPopUps.empty());
}

// Adds a price list with one booster pack: 3 breakdown boosters for 40 crystals, affordable with
// the starting 50.
class BuyBoosterRouteTest : public PurchaseRoutesTest {
protected:
    BuyBoosterRouteTest() {
        PricelistManager::Instance().setNewPriceList(std::make_shared<const FullPriceList>(
            FullPriceList::fromJSON(JSONObject::createFromString(R"({"innerProducts": [
                {"productId": "breakdown_x3", "crystalsPrice": 40, "benefit": {"crystals": 0,
                 "balances": {"list": [{"currency": "breakdown", "amount": 3}]}}}]})"))));
    }
    // Looked up in the installed price list, so the tests pick the same product that the list
    // offers.
    std::shared_ptr<const InnerProduct> pack() {
        return PricelistManager::Instance().priceList().getInnerPurchaseById("breakdown_x3");
    }
    void startRoute() {
        BuyBoosterRoute::startBuyBooster(Booster::Breakdown, {RefererCategory::BoosterSplit, ""}, std::nullopt,
                                         [this](const auto& result) { boosterResults.push_back(result); });
    }
    std::vector<BuyBoosterRoute::PurchaseResult> boosterResults;
};

TEST_F(BuyBoosterRouteTest, AClosedPopUpEndsTheRouteWithoutSuccess) {
    startRoute();
    ASSERT_EQ(screens.boosterPopUps.size(), 1u);
    // A null pick stands for closing the pop-up without choosing a pack.
    screens.boosterPopUps[0](nullptr);
    EXPECT_EQ(boosterResults, (std::vector<BuyBoosterRoute::PurchaseResult>{{Booster::Breakdown, false, false}}));
}

TEST_F(BuyBoosterRouteTest, APackEndsTheRouteWithSuccessAndNoResultPopUp) {
    startRoute();
    // Picking the pack buys it straight away: 50 - 40 leaves 10 crystals, and the 3 boosters are
    // added. The pack has a benefit, yet no result pop-up follows on this route.
    screens.boosterPopUps[0](pack());
    EXPECT_EQ(boosterResults, (std::vector<BuyBoosterRoute::PurchaseResult>{{Booster::Breakdown, true, false}}));
    EXPECT_TRUE(screens.purchasePopUps.empty());
    EXPECT_EQ(BoosterManager::Instance().getBoosterQuantity(Booster::Breakdown), 3);
    EXPECT_EQ(record().coreData->crystals, 10);
}

TEST_F(BuyBoosterRouteTest, AFailedPackPurchaseOpensThePopUpAgain) {
    record().coreData->crystals = 5;
    // The record was changed directly, so the update is announced before the route starts. The
    // purchase has to see 5 crystals, too few for the price of 40.
    queue.api.notifyPlayerUpdated();
    startRoute();
    screens.boosterPopUps[0](pack());
    ASSERT_EQ(screens.stores.size(), 1u);
    // A failed purchase does not end the booster route. It returns to the choice of packs, and the
    // caller hears nothing until that second pop-up is closed.
    screens.stores[0](false);
    ASSERT_EQ(screens.boosterPopUps.size(), 2u) << "the booster pop-up opens again";
    EXPECT_TRUE(boosterResults.empty());
    screens.boosterPopUps[1](nullptr);
    EXPECT_EQ(boosterResults, (std::vector<BuyBoosterRoute::PurchaseResult>{{Booster::Breakdown, false, false}}));
    EXPECT_EQ(BoosterManager::Instance().getBoosterQuantity(Booster::Breakdown), 0);
}

}  // namespace
}  // namespace bw
