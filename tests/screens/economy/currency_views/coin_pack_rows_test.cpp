/*
 * Two parts of the coin pack list are covered: the row, which shows a product and its price
 * button, and the booster panel inside it. The row receives a product through createRow() and
 * passes the same pointer on when its crystal button is tapped. The panel receives booster and
 * amount pairs, picks a layout state by their number and fills its slots in the given order. The
 * fixture builds one row for each test, and the panel tests call init() on the same panel
 * repeatedly, so leftovers from an earlier call would show.
 */
#include <gtest/gtest.h>

#include "screens/economy/currency_views/coins_packs_booster_panel.h"
#include "screens/economy/currency_views/coins_pop_up_one_row.h"
#include "shell/widgets/candy_button.h"
#include "support/economy/screens_fixture.h"

namespace bw {
namespace {

// A coin pack row on the prizes scene.
class CoinPackRowsTest : public test::ScreensFixture {
protected:
    CoinPackRowsTest() {
        scene = &openPrizesScene();
        row = &CoinsPopUpOneRow::create(scene->gameObject(), "Row", 0.0f, 200.0f);
        row->signalOnInnerCoinsClick().addListener([this](auto product) { clicked.push_back(product); });
        loop.step(2);
    }

    static bool shown(const engine::Component* part) { return part->gameObject().activeSelf(); }

    test::PrizesScene* scene = nullptr;
    CoinsPopUpOneRow* row = nullptr;
    std::vector<std::shared_ptr<const InnerProduct>> clicked;
};

TEST_F(CoinPackRowsTest, AnInnerPackShowsNoCoinsAndItsCrystalPriceAndRaisesItself) {
    const auto product = std::make_shared<const InnerProduct>("coins_x3", 0, 1250, BonusGift());
    row->createRow(product);
    // The repeat is deliberate: a row may be filled again, and its click handler must not be bound
    // a second time. A double binding would put the product into clicked twice after a single tap.
    row->createRow(product);
    EXPECT_EQ(row->coinsQuantity->text(), "0");
    // Thousands are set apart by a space, so 1250 reads "1 250".
    EXPECT_EQ(row->crystalsButton->buttonText(), "1 250");
    EXPECT_TRUE(shown(row->crystalsButton.get()));
    EXPECT_FALSE(shown(row->priceButton.get()));
    EXPECT_EQ(row->innerCoins(), product);
    row->boosterPanel->init({{Booster::Breakdown, 3}, {Booster::Supercharger, 9}});
    loop.step();
    screenshot("coins_pop_up_one_row.png");
    row->crystalsButton->onClick();
    EXPECT_EQ(clicked, std::vector<std::shared_ptr<const InnerProduct>>{product}) << "bound once";

    // True selects the price button and false the crystal button. Exactly one of the two is
    // visible after either call.
    row->activateCorrectButton(true);
    EXPECT_TRUE(shown(row->priceButton.get()));
    EXPECT_FALSE(shown(row->crystalsButton.get()));
    row->activateCorrectButton(false);
    EXPECT_TRUE(shown(row->crystalsButton.get()));
    EXPECT_FALSE(shown(row->priceButton.get()));
}

TEST_F(CoinPackRowsTest, TheBoosterPanelShowsAtMostFourBoostersInOrder) {
    struct Case {
        CoinsPacksBoosterPanel::Boosters boosters;
        const char* state;
    };
    // The same booster may occur more than once, and each pair takes its own slot without the
    // amounts being summed. The last case has six pairs to go past the limit.
    const std::vector<Case> cases = {
        {{{Booster::Supercharger, 2}}, "One"},
        {{{Booster::Breakdown, 1}, {Booster::Supercharger, 3}, {Booster::Breakdown, 5}}, "Three"},
        {{{Booster::Breakdown, 1},
          {Booster::Supercharger, 2},
          {Booster::Breakdown, 3},
          {Booster::Supercharger, 4},
          {Booster::Breakdown, 5},
          {Booster::Supercharger, 6}},
         "Four"},
    };
    CoinsPacksBoosterPanel& panel = *row->boosterPanel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        panel.init(c.boosters);
        loop.step();
        EXPECT_EQ(panel.boostersQuantityLayout->activeState(), c.state);
        // Six boosters give min(6, 4) = 4, so the last two pairs are dropped and the state is
        // "Four".
        const std::size_t count = std::min<std::size_t>(c.boosters.size(), 4);
        for (std::size_t i = 0; i < panel.panelBoosters.size(); ++i) {
            PopUpPurchaseItem& slot = *panel.panelBoosters[i];
            EXPECT_EQ(slot.gameObject().activeSelf(), i < count) << i;
            // A hidden slot may still hold an item from an earlier case, so its content is not
            // checked.
            if (i >= count) continue;
            EXPECT_EQ(slot.cachedItem().boosterId, c.boosters[i].first);
            EXPECT_EQ(slot.quantity->text(), "x" + std::to_string(c.boosters[i].second));
        }
    }
    screenshot("coins_packs_booster_panel.png");
}

TEST_F(CoinPackRowsTest, APanelWithoutSlotsOrBoostersChangesNothing) {
    CoinsPacksBoosterPanel& panel = *row->boosterPanel;
    panel.init({{Booster::Breakdown, 1}, {Booster::Supercharger, 2}});
    // An empty list is ignored and does not clear the panel, so the state from the two boosters
    // before it remains.
    panel.init({});
    EXPECT_EQ(panel.boostersQuantityLayout->activeState(), "Two");
    panel.panelBoosters.clear();
    // One booster would normally select "One". With no slots to fill, init() leaves the layout
    // alone, and "Two" is still active.
    panel.init({{Booster::Breakdown, 7}});
    EXPECT_EQ(panel.boostersQuantityLayout->activeState(), "Two");
}

}  // namespace
}  // namespace bw
