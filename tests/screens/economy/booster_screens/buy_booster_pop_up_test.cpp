/*
 * These cases follow a booster purchase from the price list through the pop-up to the result
 * handed back by the route. Balances and prices must be in place before the route starts, since
 * the rows are built from them. The pop-up opens over later frames, so startRoute() steps the loop
 * and returns it only once it is ready. Results are collected in a vector, which shows a missing
 * or repeated callback as well as a wrong one.
 */
#include "screens/economy/booster_screens/buy_booster_pop_up.h"

#include <gtest/gtest.h>

#include "game/economy/wallet/booster_manager.h"
#include "game/economy/wallet/pricelist_manager.h"
#include "screens/economy/currency_views/purchase_pop_up.h"
#include "screens/economy/wallet/buy_booster_route.h"
#include "shell/popups/pop_up_background.h"
#include "shell/widgets/candy_button.h"
#include "support/economy/screens_fixture.h"

namespace bw {
namespace {

// The booster purchase over the prizes scene, with the four Split packs in the price list.
class BuyBoosterPopUpTest : public test::ScreensFixture {
protected:
    BuyBoosterPopUpTest() {
        // 100 crystals cover the first two packs together, 20 + 55 = 75, so a refused second
        // purchase cannot be put down to a lack of crystals.
        setBalances(0, 100);
        // Four packs are listed although the pop-up shows two, so the row count checked later
        // proves the limit.
        PricelistManager::Instance().setNewPriceList(std::make_shared<const FullPriceList>(
            FullPriceList::fromJSON(JSONObject::createFromString(R"({"innerProducts": [
                {"productId": "breakdown_x1", "crystalsPrice": 20,
                 "benefit": {"balances": {"list": [{"currency": "breakdown", "amount": 1}]}}},
                {"productId": "breakdown_x3", "crystalsPrice": 55,
                 "benefit": {"balances": {"list": [{"currency": "breakdown", "amount": 3}]}}},
                {"productId": "breakdown_x9", "crystalsPrice": 150,
                 "benefit": {"balances": {"list": [{"currency": "breakdown", "amount": 9}]}}},
                {"productId": "breakdown_x18", "crystalsPrice": 280,
                 "benefit": {"balances": {"list": [{"currency": "breakdown", "amount": 18}]}}}]})"))));
        scene = &openPrizesScene();
        // Comes before any route is started, so that lastOpened() can find the pop-ups the route
        // opens.
        followPopUps(*scene);
    }

    // Returns null if the pop-up does not appear while the loop is stepped, so callers must assert
    // before using it. The callback keeps a pointer to the fixture and may run long after this
    // method returns.
    BuyBoosterPopUp* startRoute() {
        BuyBoosterRoute::startBuyBooster(Booster::Breakdown, {RefererCategory::BoosterSplit, ""}, std::nullopt,
                                         [this](const auto& result) { results.push_back(result); });
        loop.stepUntil([&] { return lastOpened<BuyBoosterPopUp>() != nullptr; });
        BuyBoosterPopUp* popUp = lastOpened<BuyBoosterPopUp>();
        return popUp != nullptr ? waitOpened(popUp) : nullptr;
    }

    test::PrizesScene* scene = nullptr;
    std::vector<BuyBoosterRoute::PurchaseResult> results;
};

TEST_F(BuyBoosterPopUpTest, ThePopUpShowsTheFirstTwoPacksOfTheBooster) {
    BuyBoosterPopUp* popUp = startRoute();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Split");
    EXPECT_EQ(popUp->descriptionLabel->text(), "You can split an item into three lower level items.");
    EXPECT_EQ(popUp->boosterIcon->spriteName(), "panel_icons/Breakdown");
    ASSERT_EQ(popUp->rows.size(), 2u);
    EXPECT_EQ(popUp->rows[0]->quantityLabel->text(), "x1");
    EXPECT_EQ(popUp->rows[0]->priceButton->buttonText(), "20");
    EXPECT_EQ(popUp->rows[1]->quantityLabel->text(), "x3");
    EXPECT_EQ(popUp->rows[1]->priceButton->buttonText(), "55");
    screenshot("buy_booster_pop_up.png");
}

TEST_F(BuyBoosterPopUpTest, ClosingThePopUpEndsTheRouteWithoutSuccess) {
    BuyBoosterPopUp* popUp = startRoute();
    ASSERT_NE(popUp, nullptr);
    popUp->hideInitiated();
    loop.step(60);
    // Closing still reports exactly one result. Its first flag is false here and true after a
    // purchase.
    EXPECT_EQ(results, (std::vector<BuyBoosterRoute::PurchaseResult>{{Booster::Breakdown, false, false}}));
}

TEST_F(BuyBoosterPopUpTest, TheFirstPackIsBoughtWithoutAResultPopUp) {
    BuyBoosterPopUp* popUp = startRoute();
    ASSERT_NE(popUp, nullptr);
    popUp->rows[0]->priceButton->onClick();
    // The second tap lands before any frame has passed and must be ignored. Had both packs been
    // bought, the stock would be 1 + 3 = 4 and 25 crystals would remain, instead of the 1 and 80
    // expected below.
    popUp->rows[1]->priceButton->onClick();
    loop.step(60);
    EXPECT_EQ(results, (std::vector<BuyBoosterRoute::PurchaseResult>{{Booster::Breakdown, true, false}}));
    EXPECT_EQ(BoosterManager::Instance().getBoosterQuantity(Booster::Breakdown), 1);
    EXPECT_EQ(record().coreData->crystals, 80);
    EXPECT_EQ(lastOpened<PurchasePopUp>(), nullptr);
}

}  // namespace
}  // namespace bw
