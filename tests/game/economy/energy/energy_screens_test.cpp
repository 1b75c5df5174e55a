/*
 * Opens the energy and gift pop-ups one after another in a running game loop, takes a screenshot
 * of each and looks for labels whose text does not fit. A test first sets the player's state
 * through the fixture, then opens the pop-up by its route or factory, steps the loop until it is
 * there, takes the picture and, where another pop-up follows, waits until this one is gone.
 * Opening is asynchronous, so a pointer may stay null, and the tests assert on it before using it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/energy/energy_manager.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "platform/device_ui/ad_overlay_screen.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "screens/economy/energy/energy_pop_up.h"
#include "screens/economy/energy/energy_route.h"
#include "screens/economy/energy/free_ulives_pop_up.h"
#include "screens/economy/gifts/chest_coins_pop_up.h"
#include "screens/economy/gifts/modifications_reward_pop_up.h"
#include "screens/economy/gifts/open_gift_pop_up.h"
#include "support/economy/pop_ups_fixture.h"

namespace bw {
namespace {

// Each screen drawn at 1080 x 1920, with every label of it printed inside its box at a readable size.
class EnergyScreensTest : public test::PopUpsEconomyFixture {
protected:
    // The labels under `object` that are shown and hold text, whose print overflows its box or was shrunk
    // below half of its font size.
    static std::vector<std::string> crampedLabels(engine::GameObject& object) {
        // Returns the texts themselves and not a count, so a failed comparison with the empty list
        // names the labels at fault.
        std::vector<std::string> cramped;
        for (ui::Label* label : object.getComponentsInChildren<ui::Label>(false)) {
            if (label->text().empty()) continue;
            const render::Vec2 printed = label->printedSize();
            // Allows one unit of rounding in the width: for a box of 200, a print of 201 passes
            // and 201.5 is reported. Text may shrink to exactly half, so size 40 printed at 20
            // passes and at 19 does not. The height is not compared.
            if (printed.x > static_cast<float>(label->width()) + 1.0f ||
                label->printedFontSize() < static_cast<float>(label->fontSize()) / 2.0f) {
                cramped.push_back(label->text());
            }
        }
        return cramped;
    }
    void shoot(PopUp& popUp, const std::string& name) {
        // The pop-up must be fully visible, and 90 further frames pass, before the picture and the
        // label check, so that both see the same settled layout.
        waitFullyVisible(popUp);
        loop.step(90);
        EXPECT_TRUE(screenshot(name));
        EXPECT_EQ(crampedLabels(popUp.gameObject()), std::vector<std::string>{});
    }
    template <typename T, typename Params>
    T* open(Params params) {
        // The factory hands over the pop-up in a callback, which may come frames later. The loop
        // is stepped until then, while the captured local is still alive. If the pop-up does not
        // come, null is returned and the caller's assertion stops the test.
        T* opened = nullptr;
        T::createPopUp(board, std::move(params), [&](T* popUp) { opened = popUp; });
        loop.stepUntil([&] { return opened != nullptr; });
        return opened;
    }
    EnergyPopUp* openEnergy() {
        // Goes through the route and not the factory, so the route's own choices, such as the
        // tutorial, take part in the test.
        EnergyRoute::startShowEnergyPopUpRoute(std::nullopt, nullptr);
        return waitShown<EnergyPopUp>();
    }
    void closeEnergy(EnergyPopUp& popUp) {
        // The pop-up has to accept input before the hide is asked for. Waiting until it is gone
        // keeps the next waitShown() from finding the old one.
        waitClickable(popUp);
        popUp.hideInitiated();
        waitGone<EnergyPopUp>();
        loop.step(5);
    }
};

TEST_F(EnergyScreensTest, TheEnergyPopUpInEachState) {
    struct Case {
        const char* shot;
        PlayerEnergyInfo info;
        bool tutorial;
    };
    PlayerEnergyInfo notFull;
    notFull.energy = 20;
    PlayerEnergyInfo full;
    full.energy = 100;
    PlayerEnergyInfo unlimited;
    unlimited.energy = 20;
    unlimited.unlimitedEnergyStart = BackendTime::Now();
    unlimited.unlimitedEnergyDuration = 2 * 3'600'000;
    PlayerEnergyInfo empty;
    for (const Case& c :
         {Case{"energy_pop_up_not_full.png", notFull, false}, Case{"energy_pop_up_full.png", full, false},
          Case{"energy_pop_up_unlimited.png", unlimited, false}, Case{"energy_pop_up_tutorial.png", empty, true}}) {
        SCOPED_TRACE(c.shot);
        // The tutorial flag, the level and the energy are set before the route runs, because the
        // pop-up is built from them.
        routeServices.withTutorial = c.tutorial;
        setLevel(c.tutorial ? 3 : 8);
        startEnergy(c.info);
        EnergyPopUp* popUp = openEnergy();
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->isTutorial(), c.tutorial);
        shoot(*popUp, c.shot);
        closeEnergy(*popUp);
    }
}

TEST_F(EnergyScreensTest, TheVideoOverlayOverTheEnergyPopUpAndTheCounterAbove100) {
    // 140 is above the capacity and has three digits, a wide value for the counter on the board.
    // The label check covers the whole board here, not a pop-up.
    startEnergy(140);
    loop.step(3);
    EXPECT_TRUE(screenshot("energy_counter_140.png"));
    EXPECT_EQ(crampedLabels(board->gameObject()), std::vector<std::string>{});
    startEnergy(20);
    EnergyPopUp* popUp = openEnergy();
    ASSERT_NE(popUp, nullptr);
    waitFullyVisible(*popUp);
    // The overlay is a local object shown over the open pop-up, with its events ignored. It is
    // hidden again before it goes out of scope.
    devices::AdOverlayScreen adScreen;
    adScreen.show(true, [](devices::IAdScreen::Event) {});
    loop.step(60);
    EXPECT_TRUE(screenshot("energy_video_overlay.png"));
    adScreen.hide();
    loop.step(3);
}

TEST_F(EnergyScreensTest, TheGiftPopUps) {
    BonusGift gift;
    // One hour of unlimited energy and two kinds of boosters put several rewards into a single
    // pop-up.
    gift.unlimitedEnergy = 3'600'000;
    BoostersBalanceReader::setBoosterQuantity(gift, Booster::Breakdown, 2);
    BoostersBalanceReader::setBoosterQuantity(gift, Booster::Supercharger, 3);
    OpenGiftPopUp* giftPopUp = open<OpenGiftPopUp>(OpenGiftPopUp::Params{3, gift, nullptr});
    ASSERT_NE(giftPopUp, nullptr);
    shoot(*giftPopUp, "open_gift_big.png");
    giftPopUp->hide();
    waitGone<OpenGiftPopUp>();

    ModificationsRewardPopUp::Params newDay;
    newDay.newDayRewardInfo.rewardCrystals = 25;
    // Six icons together with crystals test the layout with many items.
    for (const char* icon : {"items/toy/1", "items/pastry/2", "items/tool/3", "items/clothes/1", "items/furniture/2",
                             "items/vegetables/3"}) {
        newDay.newDayRewardInfo.unlockedItems.push_back({icon});
    }
    ModificationsRewardPopUp* newDayPopUp = open<ModificationsRewardPopUp>(newDay);
    ASSERT_NE(newDayPopUp, nullptr);
    shoot(*newDayPopUp, "new_day_six_items.png");
    newDayPopUp->hide();
    waitGone<ModificationsRewardPopUp>();

    ChestCoinsPopUp* coins = open<ChestCoinsPopUp>(
        ChestCoinsPopUp::Params{1200, ChestCoins_Text::NeighbourPresent, ChestCoins_Icon::NeighbourPresent});
    ASSERT_NE(coins, nullptr);
    shoot(*coins, "chest_coins_neighbour_present.png");
    coins->hide();
    waitGone<ChestCoinsPopUp>();

    // This factory reports a plain MessagePopUp and takes other arguments, so the open() helper
    // does not fit and its waiting is repeated by hand.
    MessagePopUp* lives = nullptr;
    FreeUlivesPopUp::create(board, 3, nullptr, [&](MessagePopUp* popUp) { lives = popUp; });
    loop.stepUntil([&] { return lives != nullptr; });
    ASSERT_NE(lives, nullptr);
    shoot(*lives, "free_ulives.png");
}

}  // namespace
}  // namespace bw
