/*
 * Checks the small widgets that give a sale pop-up its look, along with its close button. The
 * price, sticker, background and hero widgets are built by hand in the town scene with layouts
 * whose states carry known names, so a test can read back which state or label was chosen. Missing
 * parts are followed through the captured log. The close button is tried on a real holiday pop-up,
 * where the pop-up's callback shows that it closed.
 */
#include "screens/sales/sale_style_widgets.h"

#include <gtest/gtest.h>

#include "events/holiday/screens/holiday_sale_pop_up.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "screens/economy/sales/starter_pack_offers.h"
#include "screens/sales/sale_screen_widgets.h"
#include "screens/sales/sale_screens_fixture.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_holder.h"
#include "shell/widgets/gg_button.h"
#include "support/log_capture.h"

namespace bw {
namespace {

class SaleStyleWidgetsTest : public test::SaleScreensFixture {
protected:
    // The name goes to the game object that carries both the plain label and its `CandyLabel`.
    // Tests tell the labels apart by this name, so it should be different for each label of a
    // widget.
    CandyLabel* makeLabel(const std::string& name) {
        ui::Label& label = addLabel(placeObject(name, town->gameObject(), 0.0f, 0.0f), "", 30, kPlainInk, 2);
        auto* candy = label.gameObject().addComponent<CandyLabel>();
        candy->setLabel(&label);
        return candy;
    }
    // A layout with one state per name, each showing its own object.
    StateLayout& makeLayout(const std::vector<std::string>& names) {
        engine::GameObject& root = placeObject("Layout", town->gameObject(), 0.0f, 0.0f);
        std::vector<std::pair<std::string, std::vector<engine::GameObject*>>> states;
        for (const std::string& name : names) states.push_back({name, {&placeObject(name, root, 0.0f, 0.0f)}});
        return sale_widgets::addStates(root, states);
    }
    // Without a layout `backgroundStateLayout` is left unset, while all six labels are still
    // there. That lets a test separate the choice of the label pair from the switch of the plate.
    SalePrice& makePrice(bool withLayout) {
        engine::GameObject& object = placeObject("Price", town->gameObject(), 0.0f, 0.0f);
        auto* price = object.addComponent<SalePrice>();
        if (withLayout) price->backgroundStateLayout = &makeLayout({"Green", "Pink", "Blue"});
        price->greenNewPrice = makeLabel("GreenNew");
        price->greenOldPrice = makeLabel("GreenOld");
        price->pinkNewPrice = makeLabel("PinkNew");
        price->pinkOldPrice = makeLabel("PinkOld");
        price->blueNewPrice = makeLabel("BlueNew");
        price->blueOldPrice = makeLabel("BlueOld");
        return *price;
    }

    test::LogCapture log;
};

// Each plate must bring its own label pair, filled with the price that `SaleManager` gives for the
// offer.
TEST_F(SaleStyleWidgetsTest, ThePriceTakesThePairOfItsPlateAndTheOffersPrice) {
    const auto info = std::make_shared<SuperStarterPackSaleInfo>();
    const std::string price = SaleManager::getPrice(*info, 0).value_or("");
    // A missing price becomes an empty string, which an unfilled label could match by accident, so
    // the test stops here in that case.
    ASSERT_FALSE(price.empty());
    struct Case {
        SalePrice::BackgroundState state;
        const char* layoutState;
        const char* label;
    };
    // The last case uses 7, a value outside the named states. It falls back to the blue labels
    // while `currentState` still returns 7. Its null layout name means that the plate is not
    // checked.
    const Case cases[] = {{SalePrice::BackgroundState::Green, "Green", "GreenNew"},
                          {SalePrice::BackgroundState::Pink, "Pink", "PinkNew"},
                          {SalePrice::BackgroundState::Blue, "Blue", "BlueNew"},
                          {static_cast<SalePrice::BackgroundState>(7), nullptr, "BlueNew"}};
    for (const Case& c : cases) {
        // A new widget for each case, so that a label chosen in the previous one cannot make this
        // one pass.
        SalePrice& widget = makePrice(true);
        widget.init(SalePrice::SalePriceParams{c.state, info});
        ASSERT_NE(widget.newPrice(), nullptr);
        EXPECT_EQ(widget.newPrice()->gameObject().name(), c.label);
        EXPECT_EQ(widget.newPrice()->text(), price);
        EXPECT_EQ(widget.currentState(), c.state);
        if (c.layoutState) {
            EXPECT_EQ(widget.backgroundStateLayout->activeState(), c.layoutState);
        }
    }
}

// Two degrees of missing data. Without parameters no label is chosen at all; with a state but
// neither layout nor offer, the label is still chosen.
TEST_F(SaleStyleWidgetsTest, MissingPartsAreLoggedAndLeaveTheLabels) {
    SalePrice& noParams = makePrice(true);
    noParams.init(std::nullopt);
    EXPECT_TRUE(log.contains("Sale price params is missing"));
    EXPECT_EQ(noParams.newPrice(), nullptr);

    SalePrice& noLayout = makePrice(false);
    const std::string before = noLayout.pinkNewPrice->text();
    // Both messages must come from this one call, so the missing layout does not stop `init`
    // before it reaches the missing offer. The pink label is selected by the state alone and keeps
    // its earlier text, since there is no price to write.
    noLayout.init(SalePrice::SalePriceParams{SalePrice::BackgroundState::Pink, nullptr});
    EXPECT_TRUE(log.contains("Background state layout is missing"));
    EXPECT_TRUE(log.contains("Sale info is missing"));
    ASSERT_NE(noLayout.newPrice(), nullptr);
    EXPECT_EQ(noLayout.newPrice()->gameObject().name(), "PinkNew");
    EXPECT_EQ(noLayout.newPrice()->text(), before);
}

// The layouts hold close neighbours on purpose, such as "Yellow" beside "Yellow2" and "Beige"
// beside "Beige3". A match on the beginning of the name would stop at the wrong state.
TEST_F(SaleStyleWidgetsTest, TheLooksSelectTheStatesNamedAfterTheirValues) {
    auto* sticker = town->gameObject().addComponent<SaleSticker>();
    sticker->layout = &makeLayout({"Red", "Yellow", "Yellow2"});
    sticker->discountLabel = makeLabel("Discount");
    sticker->setStyle(SaleStickerState::Yellow2, render::Color::fromBytes(10, 20, 30));
    sticker->initContent("-40%");
    EXPECT_EQ(sticker->layout->activeState(), "Yellow2");
    EXPECT_EQ(sticker->discountLabel->text(), "-40%");

    auto* background = town->gameObject().addComponent<SaleBackground>();
    background->layout = &makeLayout({"BlueAndYellowShop", "BurgundyScene", "PurpleScene", "GreenDogHouse"});
    background->setStyle(SaleBackgroundState::GreenDogHouse);
    EXPECT_EQ(background->layout->activeState(), "GreenDogHouse");

    auto* content = town->gameObject().addComponent<SaleContentBackground>();
    content->layout = &makeLayout({"BlueWithAlice", "Beige", "Beige2", "Beige3"});
    content->setStyle(SaleContentBackgroundState::Beige3);
    EXPECT_EQ(content->layout->activeState(), "Beige3");

    auto* hero = town->gameObject().addComponent<SaleHero>();
    hero->layout = &makeLayout({"Alice", "Granny", "Dog"});
    hero->setStyle(SaleHeroState::Granny);
    EXPECT_EQ(hero->layout->activeState(), "Granny");
}

// The callback count is the evidence here: it goes to 1 when the button inside the pop-up is
// clicked and must stay there after a click on the loose one.
TEST_F(SaleStyleWidgetsTest, TheCloseButtonClosesItsPopUpAsTheBackgroundDoes) {
    const SalePtr sale = startTestOffer("HolidaySaleInfo", BonusGift{});
    int calls = 0;
    const std::size_t before = openedCount<HolidaySalePopUp>();
    HolidaySalePopUp::createPopUp(town, sale, HolidayState::NewYear, [&] { ++calls; });
    HolidaySalePopUp* popUp = waitFor<HolidaySalePopUp>(before);
    ASSERT_NE(popUp, nullptr);
    // The holder may sit below the pop-up's object or above it, so both directions are searched.
    PopUpHolder* holder = popUp->gameObject().getComponentInChildren<PopUpHolder>(true);
    if (!holder) holder = popUp->gameObject().getComponentInParent<PopUpHolder>(true);
    ASSERT_NE(holder, nullptr);
    // Placed under the holder, because the button has to find the pop-up it closes from its own
    // place in the tree.
    engine::GameObject& object = placeObject("SaleClose", holder->gameObject(), 0.0f, 0.0f);
    object.addComponent<ui::Button>();
    auto* button = object.addComponent<GGButton>();
    object.addComponent<SaleCloseButton>();
    // Gives the newly added components two frames before the click reaches them.
    loop.step(2);
    button->onClick();
    loop.step(60);
    EXPECT_EQ(calls, 1);

    // Outside a pop-up the button does nothing.
    engine::GameObject& loose = placeObject("LooseClose", town->gameObject(), 0.0f, 0.0f);
    loose.addComponent<ui::Button>();
    auto* looseButton = loose.addComponent<GGButton>();
    loose.addComponent<SaleCloseButton>();
    loop.step(2);
    looseButton->onClick();
    loop.step(10);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace bw
