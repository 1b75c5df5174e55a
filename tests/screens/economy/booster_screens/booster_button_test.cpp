/*
 * A booster button is tested on a real scene together with the component that keeps its counter in
 * step with the stock. A grant changes the balance, the counter component passes the new amount to
 * the button, and the button writes it to its label. Taps travel the other way, from the inner
 * button's onClick to the booster button's own signal, which the fixture records. Enabling,
 * blocking, unlimited mode and the check mark are separate states, and the cases pin down how they
 * affect each other.
 */
#include "screens/economy/booster_screens/booster_button.h"

#include <gtest/gtest.h>

#include "game/economy/wallet/balances_manager.h"
#include "game/economy/wallet/booster_manager.h"
#include "screens/economy/booster_screens/booster_button_auto_update.h"
#include "screens/economy/booster_screens/booster_button_layout.h"
#include "support/economy/screens_fixture.h"

namespace bw {
namespace {

// A Split button with its stock counter on the prizes scene.
class BoosterButtonTest : public test::ScreensFixture {
protected:
    BoosterButtonTest() {
        setBalances(0, 0);
        scene = &openPrizesScene();
        button = &addBoosterButton(scene->gameObject(), "Split", -150.0f, 0.0f, Booster::Breakdown);
        counter = button->getComponent<BoosterButtonAutoUpdate>();
        // Records the sender, so a test can check both how many clicks came through and which
        // button raised them.
        button->signalOnClick().addListener([this](BoosterButton* clicked) { clicks.push_back(clicked); });
        loop.step(2);
    }

    bool shown(const engine::Ref<engine::GameObject>& object) const { return object->activeSelf(); }
    // The amount is added to the stock and does not replace it: granting 2 and then 3 leaves 5.
    // The id is dereferenced unchecked, so this works only for a booster that has a server id.
    void grant(std::int32_t amount) {
        BalancesManager::Instance().addToBalance(*boosterServerId(Booster::Breakdown), amount);
    }

    test::PrizesScene* scene = nullptr;
    BoosterButton* button = nullptr;
    BoosterButtonAutoUpdate* counter = nullptr;
    std::vector<BoosterButton*> clicks;
};

TEST_F(BoosterButtonTest, TheButtonShowsItsBoosterAndFollowsTheStock) {
    EXPECT_EQ(button->titleLabel->text(), "Split");
    EXPECT_EQ(button->iconSprite->spriteName(), "panel_icons/Breakdown");
    EXPECT_EQ(button->getIcon(), "panel_icons/Breakdown");
    EXPECT_EQ(button->getBoosterIconWidth(), button->iconSprite->width());
    EXPECT_EQ(button->boosterModeStateLayout->activeState(), "NormalBooster");
    EXPECT_FALSE(shown(button->checkPlace));
    EXPECT_EQ(button->quantityLabel->text(), "0");
    // No frame is stepped between the grant and the checks, so the label has to follow the balance
    // immediately.
    grant(4);
    EXPECT_EQ(button->quantity(), 4);
    EXPECT_EQ(button->quantityLabel->text(), "4");
    button->setBooster(Booster::Supercharger);
    EXPECT_EQ(button->titleLabel->text(), "Supercharger");
    EXPECT_EQ(button->iconSprite->spriteName(), "panel_icons/Supercharger");
    screenshot("booster_button.png");
}

TEST_F(BoosterButtonTest, AFlightFreezesTheCounterWhichThenShowsTheLatestStock) {
    grant(2);
    // From here the shown number and the real stock part ways. The stock goes from 2 to 5 while
    // the button stays at 2, and addCount(1) moves only the shown number to 3. Leaving the mode
    // takes the stock itself, 5, and does not add the withheld 3 to the shown 3.
    counter->enableAnimationMode();
    grant(3);
    EXPECT_EQ(button->quantity(), 2) << "frozen while prizes fly";
    counter->addCount(1);
    EXPECT_EQ(button->quantity(), 3);
    counter->disableAnimationMode();
    EXPECT_EQ(button->quantity(), 5) << "the stock published meanwhile";
    EXPECT_FALSE(counter->flyingPrizeTemplate());
    button->flyingPrizeTemplate = "Test.Piece";
    EXPECT_EQ(counter->flyingPrizeTemplate(), "Test.Piece");
}

TEST_F(BoosterButtonTest, ABlockTakesEffectAtTheNextEnableAndIsThenCleared) {
    // A block is a one-time flag. The next setIsEnabled(true) uses it up and disables the button
    // instead, and the call after that enables it normally.
    button->makeBlocked();
    EXPECT_TRUE(button->isEnabled()) << "a block alone changes nothing";
    button->setIsEnabled(true);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->button->isEnabled());
    EXPECT_FALSE(button->isBlocked());
    button->setIsEnabled(true);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->button->isEnabled());
}

TEST_F(BoosterButtonTest, AnUnlimitedButtonHidesItsCounterAndIgnoresQuantities) {
    button->setQuantity(3);
    button->makeBlocked();
    button->setIsEnabled(false);
    // Going unlimited overrides both the pending block and the disabled state set just above.
    button->makeUnlimited();
    EXPECT_TRUE(button->isUnlimited());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(shown(button->simpleCounterPlace));
    // Ignored while unlimited, so the earlier 3 stays and the 7 has to be set again once the
    // button is limited.
    button->setQuantity(7);
    EXPECT_EQ(button->quantity(), 3);
    button->makeLimited();
    EXPECT_TRUE(shown(button->simpleCounterPlace));
    button->setQuantity(7);
    EXPECT_EQ(button->quantityLabel->text(), "7");
}

TEST_F(BoosterButtonTest, TheCheckMarkTakesTheCounterPlaceOnlyWhenAllPlacesExist) {
    button->setCheckboxChecked(true);
    EXPECT_TRUE(button->isChecked());
    EXPECT_TRUE(shown(button->checkPlace));
    EXPECT_FALSE(shown(button->simpleCounterPlace));
    EXPECT_FALSE(shown(button->quantityPlace));
    screenshot("booster_button_checked.png");
    button->setCheckboxChecked(false);
    EXPECT_FALSE(shown(button->checkPlace));
    EXPECT_TRUE(shown(button->simpleCounterPlace));
    EXPECT_TRUE(shown(button->quantityPlace));

    // With one of the places missing, the call is refused as a whole: the checked flag stays false
    // and the mark stays hidden, so the button never shows half of the change.
    button->quantityPlace = nullptr;
    button->setCheckboxChecked(true);
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(shown(button->checkPlace));
}

TEST_F(BoosterButtonTest, AClickStopsThePulseAndRaisesTheButton) {
    button->startButtonPulse();
    // Gives the pulse time to move the scale, so that the exact 1.0 below shows the click putting
    // it back.
    loop.step(30);
    button->button->onClick();
    EXPECT_EQ(clicks, std::vector<BoosterButton*>{button});
    EXPECT_EQ(button->transform().localScale().x, 1.0f);
}

TEST_F(BoosterButtonTest, AVideoCheckAndAVideoDisableAffectOnlyTheirParts) {
    EXPECT_EQ(button->boosterCheckLayout->activeState(), "Active");
    button->setCheckBoxForVideo();
    EXPECT_EQ(button->boosterCheckLayout->activeState(), "ActiveNotClickable");
    // Only the inner button stops taking taps. Code that asks the widget's isEnabled() still gets
    // true.
    button->disableBoosterButtonForVideo();
    EXPECT_FALSE(button->button->isEnabled());
    EXPECT_TRUE(button->isEnabled()) << "the widget's own state is left";
}

}  // namespace
}  // namespace bw
