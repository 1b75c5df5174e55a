/*
 * Checks what the energy pop-up offers in different energy states, when it accepts clicks, how it
 * follows the readiness of videos, and how it and the board's energy counter display their values.
 * Most tests prepare the state through the shared economy fixture, open the pop-up through
 * EnergyRoute, wait for the stage they need (shown, fully visible or clickable) and then press its
 * buttons directly. The stages matter, because clicks and closing are ignored until the pop-up
 * accepts them. The last test places an ad overlay over the pop-up and compares panel depths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/energy/energy_manager.h"
#include "platform/device_ui/ad_overlay_screen.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "screens/economy/energy/energy_pop_up.h"
#include "screens/economy/energy/energy_quantity_auto_update.h"
#include "screens/economy/energy/energy_route.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"
#include "support/economy/pop_ups_fixture.h"

namespace bw {
namespace {

// In milliseconds, the unit of the energy times.
constexpr std::int64_t kHour = 3'600'000;

class EnergyPopUpTest : public test::PopUpsEconomyFixture {
protected:
    // The route does not hand back the pop-up, so it is fetched by waiting for it. The result is
    // null when none appears, and callers assert on that. Full visibility is not yet readiness for
    // clicks; tests that press a button also call waitClickable.
    EnergyPopUp* open() {
        EnergyRoute::startShowEnergyPopUpRoute(std::nullopt, nullptr);
        EnergyPopUp* popUp = waitShown<EnergyPopUp>();
        if (popUp) waitFullyVisible(*popUp);
        return popUp;
    }
    // No expected alpha is negative, so a missing container shows up as a failed comparison
    // instead of a crash.
    static float alphaOf(const engine::Ref<ui::Widget>& widget) { return widget ? widget->alpha() : -1.0f; }
};

TEST_F(EnergyPopUpTest, TheOffersFollowTheEnergyState) {
    struct Case {
        const char* name;
        PlayerEnergyInfo info;
        EnergyPopUp::Mode mode;
        EnergyPopUp::WatchVideoMode video;
        bool refillEnabled;
        float crystalsAlpha;
        float videoAlpha;
    };
    PlayerEnergyInfo notFull;
    notFull.energy = 20;
    PlayerEnergyInfo full;
    full.energy = 100;
    PlayerEnergyInfo unlimited;
    // The amount is the same as in the not-full case, which shows that a running unlimited period
    // decides the mode, not the amount.
    unlimited.energy = 20;
    unlimited.unlimitedEnergyStart = BackendTime::Now();
    unlimited.unlimitedEnergyDuration = kHour;
    PlayerEnergyInfo seriesDone;
    seriesDone.energy = 20;
    // A last video taken just now starts the waiting time, so the video offer alone changes to a
    // timer while the refill stays available.
    seriesDone.lastEnergyForVideoTime = BackendTime::Now();
    const float dim = EnergyPopUp::NOT_ACTIVE_ALPHA;
    using Mode = EnergyPopUp::Mode;
    using Video = EnergyPopUp::WatchVideoMode;
    for (const Case& c :
         {Case{"not full", notFull, Mode::NotFull, Video::Button, true, 1.0f, 1.0f},
          Case{"full", full, Mode::Full, Video::Full, false, dim, dim},
          Case{"unlimited", unlimited, Mode::Unlimited, Video::Full, false, dim, dim},
          Case{"after a series' last video", seriesDone, Mode::NotFull, Video::Timer, true, 1.0f, dim}}) {
        SCOPED_TRACE(c.name);
        // The state is set before opening, as the checks read what the pop-up shows on arrival.
        startEnergy(c.info);
        EnergyPopUp* popUp = open();
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->mode(), c.mode);
        EXPECT_EQ(popUp->watchVideoMode(), c.video);
        EXPECT_EQ(*popUp->stateLayout->activeState(), stateName(c.mode));
        EXPECT_EQ(*popUp->buyButtonLayout->activeState(), stateName(c.video));
        EXPECT_EQ(popUp->refillButton->isEnabled(), c.refillEnabled);
        EXPECT_FLOAT_EQ(alphaOf(popUp->energyForCrystalsContainer), c.crystalsAlpha);
        EXPECT_FLOAT_EQ(alphaOf(popUp->energyForVideoContainer), c.videoAlpha);
        EXPECT_EQ(popUp->energyForCrystals->text(), "100");
        EXPECT_EQ(popUp->unlimitedEnergyTimer->isSet(), c.mode == Mode::Unlimited);
        // The video timer is expected to be set in every case, even where the layout shows a
        // different state.
        EXPECT_EQ(popUp->energyForVideoTimer->isSet(), true);
        if (c.video == Video::Timer) {
            EXPECT_FALSE(popUp->energyForVideoTimer->timerLabel->text().empty());
        }
        // Closing before this point would be ignored, and the next case must not find this pop-up
        // still on screen.
        waitClickable(*popUp);
        popUp->hideInitiated();
        waitGone<EnergyPopUp>();
    }
}

TEST_F(EnergyPopUpTest, ClicksWaitUntilThePopUpAcceptsThem) {
    // Enough for a refill, so the energy staying at 0 proves that the click was ignored and not
    // that the price was out of reach.
    giveCrystals(50);
    EnergyRoute::startShowEnergyPopUpRoute(std::nullopt, nullptr);
    // Does not use open(), which would wait until the pop-up is fully visible; the clicks have to
    // come while it is still appearing.
    EnergyPopUp* popUp = waitShown<EnergyPopUp>();
    ASSERT_NE(popUp, nullptr);
    popUp->refillButton->onClick();
    popUp->watchVideoButton->onClick();
    popUp->hideInitiated();
    EXPECT_FALSE(popUp->hideStarted());
    EXPECT_EQ(EnergyManager::Instance().energyAmount().value(), 0);
    EXPECT_TRUE(routeServices.videoAmounts.empty());
}

TEST_F(EnergyPopUpTest, WithoutAReadyVideoTheWatchButtonIsDimmedAndATapOnlyShowsTheToast) {
    rewardedVideos.setReady(false);
    EnergyPopUp* popUp = open();
    ASSERT_NE(popUp, nullptr);
    waitClickable(*popUp);
    // The dimming is read from the alpha of the button's own sprite.
    ui::Sprite* face = popUp->watchVideoButton->gameObject().getComponent<ui::Sprite>();
    ASSERT_NE(face, nullptr);
    EXPECT_FLOAT_EQ(face->color().a, 0.7f);
    popUp->watchVideoButton->onClick();
    EXPECT_EQ(rewardedVideos.toasts, 1);
    EXPECT_FALSE(popUp->hideStarted());
    EXPECT_TRUE(routeServices.videoAmounts.empty());

    // The open pop-up follows the change at once, with no frame stepped and no reopening.
    rewardedVideos.setReady(true);
    EXPECT_FLOAT_EQ(face->color().a, 1.0f);
    popUp->watchVideoButton->onClick();
    EXPECT_TRUE(popUp->hideStarted());
    EXPECT_EQ(routeServices.videoAmounts.size(), 1u);
}

TEST_F(EnergyPopUpTest, TheCounterShowsTheEnergyOverItsMaximumAndTheTimeToTheNext) {
    struct Case {
        std::int32_t count;
        const char* text;
    };
    // The colour markup starts above the maximum: 100 of 100 is still plain, 140 is wrapped.
    for (const Case& c : {Case{0, "0/100"}, Case{100, "100/100"}, Case{140, "[c][6FA40F]140[-][/c]/100"}}) {
        EXPECT_EQ(EnergyQuantityAutoUpdate::countText(c.count), c.text);
    }
    PlayerEnergyInfo info;
    info.energy = 40;
    // 90 seconds ahead, in milliseconds.
    info.nextEnergyTime = BackendTime::Now() + 90'000;
    startEnergy(info);
    // A little over a second of frames, so the label has counted down from 01:30. The exact second
    // is left open; the length and the minute are checked instead.
    loop.step(70);
    EnergyQuantityAutoUpdate& counter = *board->energyCounter;
    EXPECT_EQ(counter.countLabel->text(), "40/100");
    EXPECT_EQ(counter.timerLabel->text().size(), 5u) << counter.timerLabel->text();
    EXPECT_EQ(counter.timerLabel->text().substr(0, 3), "01:");
    // Changes the amount under a counter that is already on the board; the label must catch up
    // within two frames.
    startEnergy(140);
    loop.step(2);
    EXPECT_EQ(counter.countLabel->text(), "[c][6FA40F]140[-][/c]/100");
}

TEST_F(EnergyPopUpTest, TheVideoOverlayDrawsAboveThePopUp) {
    EnergyPopUp* popUp = open();
    ASSERT_NE(popUp, nullptr);
    // Declared before the ad screen, so the list outlives the callback that writes to it.
    std::vector<devices::IAdScreen::Event> events;
    devices::AdOverlayScreen adScreen;
    adScreen.show(true, [&](devices::IAdScreen::Event event) { events.push_back(event); });
    loop.step(2);
    ASSERT_NE(adScreen.overlay(), nullptr);
    const int overlayDepth = adScreen.overlay()->gameObject().getComponent<ui::Panel>()->depth();
    EXPECT_GT(overlayDepth, popUp->gameObject().getComponent<ui::Panel>()->depth());
    EXPECT_GT(overlayDepth, GameScene::TopMostDepth());
    adScreen.overlay()->close();
    loop.step(2);
    // Comparing the whole list also rules out a second close event or any other event before it.
    EXPECT_EQ(events, std::vector<devices::IAdScreen::Event>{devices::IAdScreen::Event::Close});
}

}  // namespace
}  // namespace bw
