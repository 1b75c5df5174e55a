/*
 * Checks the event's bar and reward widgets on objects built in code instead of loaded from a
 * scene. makeBar() and makeReward() wire up the fields that the widgets need, and init() then
 * fills them from its arguments and the manager singleton. The bar turns levels gained into a
 * plant state, a progress value and gift states. The reward shows a gift by its number and also
 * scores it in the manager, so the order of init() and relogin() matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/game_features.h"
#include "core/time/time_format_ms.h"
#include "events/grow_up/grow_up_event_manager.h"
#include "events/grow_up/screens/grow_up_event_bar.h"
#include "events/grow_up/screens/grow_up_event_reward.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "shell/loading_scene/plain_widgets.h"
#include "support/economy/economy_fixture.h"
#include "support/log_capture.h"

namespace bw {
namespace {

// A bar with its plant states and three gifts, and a reward with two booster places, made by hand.
class GrowUpEventWidgetsTest : public test::EconomyFixture {
protected:
    GrowUpEventWidgetsTest() { GrowUpEventManager::relogin(); }
    ~GrowUpEventWidgetsTest() override { GrowUpEventManager::relogin(); }

    GrowUpEventBar& makeBar() {
        engine::GameObject& root = *engine::GameObject::create("Bar");
        auto* bar = root.addComponent<GrowUpEventBar>();
        engine::GameObject& track = placeObject("Track", root, 0.0f, 0.0f);
        bar->progressRunner = track.addComponent<ui::ProgressBar>();
        auto* plants = root.addComponent<StateLayout>();
        // Thirteen states, for 0 to 12 levels gained; the ids must match plantStateName(), by
        // which the tests look up the active state.
        for (int level = 0; level <= 12; ++level) {
            StateLayoutVariant state;
            state.id = plantStateName(level);
            plants->variants.push_back(state);
        }
        // The variants were added by hand, so the cache is rebuilt after the last one and before
        // init() picks a state.
        plants->rebuildCache();
        bar->plantLevelStateLayout = plants;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& place = placeObject("Gift" + std::to_string(i), root, 0.0f, 0.0f);
            auto* gift = place.addComponent<GrowUpEventGift>();
            auto* states = place.addComponent<StateLayout>();
            for (const auto state :
                 {GrowUpEventGift::EventGiftState::ToReceive, GrowUpEventGift::EventGiftState::Received}) {
                StateLayoutVariant variant;
                variant.id = std::string(stateName(state));
                states->variants.push_back(variant);
            }
            states->rebuildCache();
            gift->eventGiftStateLayout = states;
            // The order of insertion gives the gift its number: gifts[0] is the gift of 2 levels,
            // gifts[1] of 6 and gifts[2] of 12.
            bar->gifts.emplace_back(gift);
        }
        loop.step();
        return *bar;
    }

    GrowUpEventReward& makeReward() {
        engine::GameObject& root = *engine::GameObject::create("Reward");
        auto* reward = root.addComponent<GrowUpEventReward>();
        reward->unlimitedLivesLabel = &addLabel(placeObject("Time", root, 0.0f, 0.0f), "", 30, {}, 1);
        // Two places are enough for the last gift, which holds one Breakdown and one Supercharger.
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& slot = placeObject("Booster" + std::to_string(i), root, 0.0f, 0.0f);
            reward->boosters.push_back({.node = slot.addComponent<UTweenable>(),
                                        .icon = &addBlock(slot, 10, 10, {}, 1),
                                        .quantity = &addLabel(slot, "", 20, {}, 1)});
        }
        return *reward;
    }

    ScopedFeatureSwitches switches{FeatureSwitches{.growUpEventFeature = true}};
};

TEST_F(GrowUpEventWidgetsTest, FifteenLevelsGainedShowTheLastPlantAndAFullBarAimingAtSixteen) {
    GrowUpEventManager::Instance().setNextLevelGrowUpEventStart(20);
    struct Case {
        std::int32_t level;
        std::int32_t plant;
        float bar;
        std::int32_t toUpdate;
    };
    // The event starts at 20. Level 35 is 15 gained: the plant stops at 12 and the bar at 1.0, but
    // the level to update is 15 + 1 = 16. Level 26 gives 6 / 12 = 0.5. Level 18 is below the
    // start, so plant and bar stay at 0 while the level to update is -2 + 1 = -1.
    const Case cases[] = {{35, 12, 1.0f, 16}, {26, 6, 0.5f, 7}, {18, 0, 0.0f, -1}};
    for (const Case& c : cases) {
        GrowUpEventBar& bar = makeBar();
        bar.init(c.level, -1);
        EXPECT_EQ(bar.barLevel(), c.plant) << c.level;
        EXPECT_EQ(bar.plantLevelStateLayout->activeState(), plantStateName(c.plant)) << c.level;
        EXPECT_FLOAT_EQ(bar.progressRunner->value(), c.bar) << c.level;
        EXPECT_EQ(bar.barLevelToUpdate(), c.toUpdate) << c.level;
        EXPECT_EQ(bar.maxDivisionNumber(), 12);
    }
}

TEST_F(GrowUpEventWidgetsTest, AGiftShowsReceivedOnceScoredAndReached) {
    GrowUpEventManager& manager = GrowUpEventManager::Instance();
    // From a start of 0, level 7 is 7 gained: the gifts at 2 and 6 are reached and the one at 12
    // is not.
    manager.setNextLevelGrowUpEventStart(0);
    manager.scoreUpGrowUpEventGift(BonusGift(), 2);
    GrowUpEventBar& bar = makeBar();
    bar.init(7, -1);
    EXPECT_EQ(bar.gifts[0]->eventGiftStateLayout->activeState(), "Received");
    EXPECT_EQ(bar.gifts[1]->eventGiftStateLayout->activeState(), "ToReceive") << "reached but not scored";
    EXPECT_EQ(bar.gifts[2]->eventGiftStateLayout->activeState(), "ToReceive");
}

TEST_F(GrowUpEventWidgetsTest, TheRewardShowsBoostersOnlyForTheLastGiftAndItsTimeInOneUnit) {
    struct Case {
        std::int32_t number;
        std::int32_t level;
        GrowUpEventReward::EventRewardModeState state;
    };
    using State = GrowUpEventReward::EventRewardModeState;
    for (const Case c :
         {Case{0, 2, State::UnlimLives}, Case{1, 6, State::UnlimLives}, Case{2, 12, State::UnlimLivesAndBoosters}}) {
        GrowUpEventReward& reward = makeReward();
        reward.init(c.number, c.level);
        ASSERT_TRUE(reward.currentState()) << c.number;
        EXPECT_EQ(*reward.currentState(), c.state) << c.number;
        // init() itself scores the gift under the level passed in; the test makes no other call
        // that would.
        EXPECT_TRUE(GrowUpEventManager::Instance().hasBeenGiftReceived(c.level));
    }
    GrowUpEventReward& last = makeReward();
    // The loop has already scored the gift at 12, so the manager is reset before the last gift is
    // shown afresh.
    GrowUpEventManager::relogin();
    last.init(2, 12);
    // Three hours are 10,800,000 ms, written as a single unit.
    EXPECT_EQ(last.unlimitedLivesLabel->text(), TimeFormatMS::formatTimeSingleComponent(3 * 3'600'000));
    // Sixty frames give the boosters time to pop in before they are checked.
    loop.step(60);
    EXPECT_EQ(last.boosters[0].quantity->text(), "x1");
    EXPECT_TRUE(last.boosters[1].node->gameObject().activeSelf()) << "both boosters popped in";
}

TEST_F(GrowUpEventWidgetsTest, ANumberWithoutAGiftLogsAndLeavesTheRewardEmpty) {
    test::LogCapture log;
    GrowUpEventReward& reward = makeReward();
    // Number 5 is outside 0 to 2 while level 12 is a real gift level, so the last check shows that
    // init() gives up before it scores anything.
    reward.init(5, 12);
    EXPECT_TRUE(log.contains("No gift for number: 5", engine::LogLevel::Error));
    EXPECT_FALSE(reward.currentState());
    EXPECT_FALSE(GrowUpEventManager::Instance().hasBeenGiftReceived(12)) << "nothing scored";
}

}  // namespace
}  // namespace bw
