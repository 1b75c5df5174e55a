/*
 * Checks the decor daily bonus: its launch steps, its seven-day calendar, and its offer and info
 * pop-ups. With the fixed rules the bonus is not due, so the launch steps just call back, and the
 * pop-up tests open the calendar and the offer directly through showPopUp(). The callbacks count
 * how often a route ends, which must be once for each pop-up shown. The offer and info tests
 * replace the hooks in DecorDailyBonusTown::current(), which is shared state and has to be put
 * back at the end.
 */
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "screens/economy/daily_bonus/screens/decor_daily_bonus.h"
#include "shell/routes/mini_route_params.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/state_layout.h"
#include "support/economy/daily_rewards_fixture.h"

namespace bw {
namespace {

class DecorDailyBonusTest : public test::DailyRewardsFixture {
protected:
    // Makes seven gifts that take turns by index: crystals on 0, 3 and 6 (10, 40, 70), energy on 1
    // and 4 (40, 100), a chest on 2 and 5. `today` is counted from 0.
    static DecorDailyBonusPopUp::Params week(std::int32_t today) {
        DecorDailyBonusPopUp::Params params;
        for (int i = 0; i < 7; ++i) {
            BonusGift gift;
            if (i % 3 == 0) gift.crystals = 10 * (i + 1);
            if (i % 3 == 1) gift.energy = 20 * (i + 1);
            if (i % 3 == 2) gift.mergeItems.emplace_back("chest-levelup:0", 1, "main");
            params.gifts.push_back(gift);
        }
        params.highlightedItemIndex = today;
        return params;
    }
    // Returns the layout state of the day items in order, with an empty string for an item that
    // has no active state.
    std::vector<std::string> states(const DecorDailyBonusPopUp& popUp) {
        std::vector<std::string> shown;
        for (const auto& item : popUp.items) shown.push_back(item->itemLayout->activeState().value_or(""));
        return shown;
    }
};

TEST_F(DecorDailyBonusTest, TheFixedRulesDueNothingAndBothLaunchStepsOnlyCallBack) {
    // The switch makes no difference: both values must give the same answers. The scoped switches
    // last for one pass of the loop.
    for (const bool on : {true, false}) {
        FeatureSwitches switches;
        switches.decorDailyBonusFeature = on;
        ScopedFeatureSwitches scoped(switches);
        EXPECT_FALSE(DecorDailyBonusManager::Instance().isDecorDailyBonusTime());
        EXPECT_EQ(DecorDailyBonusManager::Instance().getDecorDailyBonusId(), 0);
        EXPECT_FALSE(DecorDailyBonusOfferRoute::isTimeToShowPopUp());
        int calls = 0;
        MiniRouteParams params;
        DecorDailyBonusRoute::miniRoute(town, params, [&calls] { ++calls; });
        DecorDailyBonusOfferRoute::miniRoute(town, params, [&calls] { ++calls; });
        // Both callbacks have run before the loop steps, so a launch chain is not held up. The
        // five frames after it give a late pop-up time to appear, and none may.
        EXPECT_EQ(calls, 2);
        loop.step(5);
        EXPECT_EQ(openPopUp<DecorDailyBonusPopUp>(), nullptr);
        EXPECT_EQ(openPopUp<DecorDailyBonusOfferPopUp>(), nullptr);
    }
}

TEST_F(DecorDailyBonusTest, TheCalendarMarksTheDaysBeforeTodayAndClaimsOnce) {
    int ended = 0;
    DecorDailyBonusRoute::showPopUp(town, week(0), [&ended] { ++ended; });
    auto* first = waitForPopUp<DecorDailyBonusPopUp>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(states(*first), (std::vector<std::string>{"Highlighted", "Unknown", "Unknown", "Unknown", "Unknown",
                                                        "Unknown", "Unknown"}))
        << "day 0 has no marked day";
    // The calendar closes without a claim, and its route must still end. `ended` is shared with
    // the second calendar, which is why the later wait is for 2.
    closeAsPlayer(*first);
    loop.step(30);
    EXPECT_EQ(ended, 1);

    DecorDailyBonusRoute::showPopUp(town, week(2), [&ended] { ++ended; });
    auto* calendar = waitForPopUp<DecorDailyBonusPopUp>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(states(*calendar), (std::vector<std::string>{"Marked", "Marked", "Highlighted", "Unknown", "Unknown",
                                                           "Unknown", "Unknown"}));
    ASSERT_TRUE(screenshotWhenShown("decor_daily_bonus_calendar"));
    int claims = 0;
    calendar->signalOnClaim().addListener([&claims] { ++claims; });
    CandyButton* claim = calendar->highlightedItem->button.get();
    // Three claims in a row, two by the button and one by a direct call, with no frame between
    // them. The first starts the flight and hides the button; the other two must change nothing,
    // or the gift would be claimed again.
    claim->onClick();
    claim->onClick();
    calendar->claim();
    EXPECT_EQ(calendar->flightsStarted(), 1) << "a second claim starts no flight";
    EXPECT_FALSE(claim->gameObject().activeSelf());
    // The route ends after the flight has finished and the calendar has closed, so this waits for
    // frames while the claim checks above do not.
    ASSERT_TRUE(loop.stepUntil([&] { return ended == 2; }));
    EXPECT_EQ(claims, 1);
}

TEST_F(DecorDailyBonusTest, TheOfferAndInfoPopUps) {
    int offerEnded = 0;
    DecorDailyBonusOfferRoute::showPopUp(town, [&offerEnded] { ++offerEnded; });
    auto* offer = waitForPopUp<DecorDailyBonusOfferPopUp>();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(screenshotWhenShown("decor_daily_bonus_offer"));
    std::vector<std::string> states;
    // Stands in for the purchase and reports a failure at once, inside the press.
    DecorDailyBonusTown::current().purchaseOffer = [](GameScene&, std::function<void(bool)> done) { done(false); };
    offer->buyButton->onClick();
    // Waits for two things that may come on different frames: a new offer pop-up with another
    // address, and the end of the first one's route. offerEnded must be exactly 1, as the second
    // offer is still open.
    ASSERT_TRUE(loop.stepUntil([&] {
        auto* again = openPopUp<DecorDailyBonusOfferPopUp>();
        return again && again != offer && offerEnded == 1;
    })) << "a failed purchase shows the offer again; the first one's hiding ended its route";
    // Now the purchase succeeds, again inside the press, so the change of the town state can be
    // checked without stepping. One entry in `states` shows that the object is restored once, and
    // not by the failed try before.
    DecorDailyBonusTown::current().purchaseOffer = [](GameScene&, std::function<void(bool)> done) { done(true); };
    DecorDailyBonusTown::current().transitToState = [&states](GameScene&, std::string_view group,
                                                              std::string_view state) {
        states.push_back(std::string(group) + "=" + std::string(state));
    };
    openPopUp<DecorDailyBonusOfferPopUp>()->buyButton->onClick();
    EXPECT_EQ(states, std::vector<std::string>{"decor-daily-bonus-object=restored"});
    loop.step(30);

    // Answers yes for whatever scene it is given, so the fixture's town passes as the town scene;
    // it is set before the info route starts.
    DecorDailyBonusTown::current().isTownScene = [](GameScene&) { return true; };
    int infoEnded = 0;
    MiniRouteParams params;
    DecorDailyBonusInfoRoute::miniRoute(town, params, [&infoEnded] { ++infoEnded; });
    auto* info = waitForPopUp<DecorDailyBonusInfoPopUp>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(screenshotWhenShown("decor_daily_bonus_info"));
    info->okButton->onClick();
    ASSERT_TRUE(loop.stepUntil([&] { return infoEnded == 1; }));
    // Puts the default hooks back. They outlive the test, and transitToState holds a reference to
    // the local `states`, which is gone once the test returns.
    DecorDailyBonusTown::current() = DecorDailyBonusTown();
}

}  // namespace
}  // namespace bw
