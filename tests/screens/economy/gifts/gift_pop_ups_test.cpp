/*
 * Covers the gift, daily reward, chest coins and free lives pop-ups: what they show for given
 * parameters, the timing of their animations, and how often they call back on closing. The open
 * helper creates a pop-up on the fixture's board and steps until it is delivered; tests then step
 * further to the moment they want to observe. Timings are taken from the engine's clock between
 * two such moments and compared with the pop-up's own constants. The free lives test differs, as
 * it checks built parameters without opening anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/wallet/boosters_balance_reader.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "screens/economy/energy/free_ulives_pop_up.h"
#include "screens/economy/gifts/chest_coins_pop_up.h"
#include "screens/economy/gifts/modifications_reward_pop_up.h"
#include "screens/economy/gifts/open_gift_pop_up.h"
#include "shell/popups/pop_up_background.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"
#include "support/economy/pop_ups_fixture.h"

namespace bw {
namespace {

class GiftPopUpsTest : public test::PopUpsEconomyFixture {
protected:
    // The pop-up arrives through a callback, possibly some frames later, so this steps until it is
    // there. The result is null if it does not come, which callers assert on. T has to be named by
    // the caller, while Params is deduced.
    template <typename T, typename Params>
    T* open(Params params) {
        T* opened = nullptr;
        T::createPopUp(board, std::move(params), [&](T* popUp) { opened = popUp; });
        loop.stepUntil([&] { return opened != nullptr; });
        return opened;
    }
    // One hour in milliseconds, shown as "1h", and two kinds of booster, shown as "x2" and "x3".
    // The different quantities let the tests tell the order of the boosters.
    static BonusGift bigGift() {
        BonusGift gift;
        gift.unlimitedEnergy = 3'600'000;
        BoostersBalanceReader::setBoosterQuantity(gift, Booster::Breakdown, 2);
        BoostersBalanceReader::setBoosterQuantity(gift, Booster::Supercharger, 3);
        return gift;
    }
    // Checks the whole chain of parents, so a booster inside a hidden container does not count as
    // visible.
    static bool visible(const OpenGiftPopUp::BoosterWidget& booster) { return booster.object->activeInHierarchy(); }
    // Engine time moves with the stepped frames, so measured pauses do not depend on how fast the
    // test runs.
    float gameTime() { return static_cast<float>(loop.engine.time().time()); }
};

TEST_F(GiftPopUpsTest, ABigGiftShowsItsHoursFadesThemAndThenTheBoostersOneByOne) {
    int closed = 0;
    OpenGiftPopUp* popUp = open<OpenGiftPopUp>(OpenGiftPopUp::Params{3, bigGift(), [&] { ++closed; }});
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(*popUp->giftTypeStateLayout->activeState(), "Big");
    // The hours stay hidden until the pop-up is fully visible, which is also when the measured
    // fade begins.
    EXPECT_FALSE(popUp->guiCoins->activeSelf());
    waitFullyVisible(*popUp);
    const float visibleAt = gameTime();
    EXPECT_TRUE(popUp->guiCoins->activeSelf());
    EXPECT_EQ(popUp->livesLabel->text(), "1h");
    ASSERT_EQ(popUp->giftBoosters().size(), 0u) << "the boosters wait for the fade";

    loop.stepUntil([&] { return popUp->coinsNode->gameObject().getComponent<ui::Widget>()->alpha() <= 0.0f; });
    // The tolerance is about three frames at 60 a second, since the end of the fade is noticed on
    // a frame boundary.
    EXPECT_NEAR(gameTime() - visibleAt, OpenGiftPopUp::COINS_FADE_DURATION, 0.05f);
    ASSERT_EQ(popUp->giftBoosters().size(), 2u);
    loop.stepUntil([&] { return visible(popUp->boosters[0]); });
    const float first = gameTime();
    // The first booster must be seen alone; if both came together, the pause measured below would
    // mean nothing.
    EXPECT_FALSE(visible(popUp->boosters[1]));
    EXPECT_EQ(popUp->boosters[0].quantity->text(), "x2");
    loop.stepUntil([&] { return visible(popUp->boosters[1]); });
    EXPECT_NEAR(gameTime() - first, OpenGiftPopUp::PAUSE_BETWEEN_BOOSTERS_ANIMATION, 0.04f);
    EXPECT_EQ(popUp->boosters[1].quantity->text(), "x3");
    // Lets the second booster's scale animation run out before its final size of 1 is checked.
    loop.step(20);
    EXPECT_FLOAT_EQ(popUp->boosters[1].object->transform().localScale().x, 1.0f);
    // The animations finishing does not close the pop-up by itself.
    EXPECT_EQ(closed, 0);
}

TEST_F(GiftPopUpsTest, EveryWayOfClosingRunsTheCallbackOnce) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*close)(OpenGiftPopUp&);
    };
    // Two of the cases try to trigger the callback twice: by a second click, and by launching the
    // animations again before closing.
    for (const Case& c : {Case{"get button twice",
                               [](OpenGiftPopUp& p) {
                                   p.getButton->onClick();
                                   p.getButton->onClick();
                               }},
                          Case{"second unpacking and get button",
                               [](OpenGiftPopUp& p) {
                                   p.launchAnimations();
                                   p.onClose();
                               }},
                          Case{"frame close button", [](OpenGiftPopUp& p) { p.popUpBackground->onCloseClick(); }}}) {
        SCOPED_TRACE(c.name);
        int closed = 0;
        OpenGiftPopUp* popUp = open<OpenGiftPopUp>(OpenGiftPopUp::Params{1, BonusGift(), [&] { ++closed; }});
        ASSERT_NE(popUp, nullptr);
        waitClickable(*popUp);
        c.close(*popUp);
        EXPECT_TRUE(popUp->hideStarted());
        waitGone<OpenGiftPopUp>();
        // A few extra frames after the pop-up has gone would let a late second callback show up in
        // the count.
        loop.step(3);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(GiftPopUpsTest, AGiftPopUpWithoutAGiftSaysSoAndStillCloses) {
    int closed = 0;
    // No gift at all, as opposed to the empty BonusGift in the test above; here giftState is
    // false.
    OpenGiftPopUp* popUp = open<OpenGiftPopUp>(OpenGiftPopUp::Params{2, std::nullopt, [&] { ++closed; }});
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(popUp->giftState());
    waitClickable(*popUp);
    popUp->getButton->onClick();
    EXPECT_FALSE(popUp->hideStarted()) << "its get button stays unbound";
    // This way of closing does not depend on the gift, so the pop-up can still be left and its
    // callback runs.
    popUp->hideInitiated();
    waitGone<OpenGiftPopUp>();
    EXPECT_EQ(closed, 1);
}

TEST_F(GiftPopUpsTest, ANewDayShowsAtMostSixItems) {
    ModificationsRewardPopUp::Params params;
    params.newDayRewardInfo.rewardCrystals = 1500;
    // Eight items for six places. The first six keep their order, so the last place holds item 5,
    // and items 6 and 7 are not shown.
    for (int i = 0; i < 8; ++i) params.newDayRewardInfo.unlockedItems.push_back({"items/toy/" + std::to_string(i)});
    ModificationsRewardPopUp* popUp = open<ModificationsRewardPopUp>(params);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(*popUp->stateLayout->activeState(), "SixItems");
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "New Day!");
    // Thousands are separated by a space here, while the chest pop-up below prints 2500 without
    // one.
    EXPECT_EQ(popUp->rewardLabel->text(), "1 500");
    loop.step();
    int shown = 0;
    for (const auto& place : popUp->newDaySpritesPlaces) shown += place->gameObject().activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, 6);
    EXPECT_EQ(popUp->newDaySpritesPlaces[5]->spriteName(), "items/toy/5");
}

TEST_F(GiftPopUpsTest, ANeighboursRewardCountsItsCoinsDownWhileTheyFly) {
    ChestCoinsPopUp* popUp = open<ChestCoinsPopUp>(
        ChestCoinsPopUp::Params{2500, ChestCoins_Text::NeighbourReward, ChestCoins_Icon::NeighbourReward});
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Thanks for the truck,");
    EXPECT_EQ(popUp->signitureText->text(), "Your neighbours, Miguel and Emily.");
    EXPECT_EQ(popUp->coinsLabel->text(), "2500");
    waitClickable(*popUp);
    popUp->claimButton->onClick();
    // The button disappears within the click, so the coins cannot be claimed a second time while
    // they fly.
    EXPECT_FALSE(popUp->claimButton->gameObject().activeSelf());
    std::vector<std::int32_t> counted;
    loop.stepUntil([&] {
        // Notes a value when it differs from the last one noted, so the list holds the steps of
        // the countdown and not one entry per frame.
        if (counted.empty() || counted.back() != popUp->coinsInChest()) counted.push_back(popUp->coinsInChest());
        return popUp->hideStarted();
    });
    EXPECT_EQ(popUp->coinsInChest(), 0);
    EXPECT_EQ(popUp->coinsLabel->text(), "0");
    // More than two values means at least one between the full amount and 0, so the count does not
    // drop in a single jump.
    EXPECT_GT(counted.size(), 2u) << "the label counts down in batches";
    // Sorted when read from the back: the amount does not rise at any point.
    EXPECT_TRUE(std::is_sorted(counted.rbegin(), counted.rend()));
}

TEST_F(GiftPopUpsTest, ACoinsPopUpDefaultsToAThousandAndItsFirstIcon) {
    ChestCoinsPopUp::Params params;
    EXPECT_EQ(params.coins_quantity, 1000);
    // A value with no icon of its own; the pop-up falls back to the first entry of its list.
    params.iconType = static_cast<ChestCoins_Icon>(40);
    ChestCoinsPopUp* popUp = open<ChestCoinsPopUp>(params);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->coinsLabel->text(), "1000");
    EXPECT_EQ(popUp->mainIcon->spriteName(), popUp->iconsList.front());
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Congratulations");
    // The default text has a title but leaves the signature empty.
    EXPECT_EQ(popUp->signitureText->text(), "");
}

TEST_F(GiftPopUpsTest, FreeUnlimitedLivesSayOneHourForAnHourOrLess) {
    struct Case {
        std::int32_t hours;
        const char* message;
        const char* secondary;
    };
    // The main message treats 0 as one hour, while the secondary line prints the number as given.
    // Both use the plural above one.
    for (const Case& c : {Case{0, "Congratulations! You get free unlimited lives for 1 hour", "0 hour"},
                          Case{1, "Congratulations! You get free unlimited lives for 1 hour", "1 hour"},
                          Case{3, "Congratulations! You get free unlimited lives for 3 hours", "3 hours"}}) {
        SCOPED_TRACE(c.hours);
        int closed = 0;
        const MessagePopUp::Params params = FreeUlivesPopUp::params(c.hours, [&] { ++closed; });
        EXPECT_EQ(params.title, "Bonus");
        EXPECT_EQ(params.message, c.message);
        EXPECT_EQ(params.secondaryMessage, c.secondary);
        // Both callbacks lead to the same function and are called directly here, so the count
        // reaches 2; the parameters themselves do not merge them.
        params.onClose();
        params.onButtonClick();
        EXPECT_EQ(closed, 2);
    }
}

}  // namespace
}  // namespace bw
