/*
 * Checks that collecting consumables on the board credits the player first and then starts a
 * flight to the matching counter. The scene here is made of recording objects: its viewer notes
 * each flight together with the balance at that moment, and its four targets are told apart by
 * their addresses. The credits go to the real managers, so a test reads balances before and after.
 * The cases without a flight must still credit the player.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/prizes/i_scene_prize_destinations.h"
#include "game/board/tables/main_table_consumables_actions.h"
#include "game/economy/levels/experience_manager.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/crystals_manager.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "support/board/tables_fixture.h"

namespace bw {
namespace {

// The balance is stored at the start of the flight because a check after the call couldn't tell
// whether the credit came before or after it.
struct Flight {
    std::int32_t amount;
    IConsumablePrizeDestination* destination;
    engine::Vector3 origin;
    std::int32_t balanceAtStart;
};

// A scene's fly viewer that records each flight with the destination's balance when it started.
class RecordingFlights : public ISceneFlyAnimationViewer {
public:
    async::Task<> startAnimation(std::int32_t amount, IConsumablePrizeDestination& destination,
                                 SceneAnimationViewerParams args) override {
        // The balance reader is optional; a test that sets none gets 0 here. The finished task is
        // returned at once, so a caller that waits for the flight isn't held up.
        flights.push_back({amount, &destination, args.originPosition, balance ? balance() : 0});
        return async::Task<>::completed();
    }
    // Reverse flights leave no record, so the list counts forward flights alone.
    async::Task<> startReverseAnimation(std::int32_t, IConsumablePrizeDestination&,
                                        SceneAnimationViewerParams) override {
        return async::Task<>::completed();
    }
    void setParentDepth(int) override {}
    void startItemsAnimation(const std::vector<std::string>&, ItemsFlyViewerParams) override {}

    std::vector<Flight> flights;
    std::function<std::int32_t()> balance;
};

// Has no transform, counter or button to offer. The tests need a target just for its address,
// which shows where a flight was sent.
class NoTarget : public IConsumablePrizeDestination {
public:
    engine::Transform* destination() override { return nullptr; }
    IConsumableAutoUpdate* autoUpdate() override { return nullptr; }
    GGButton* button() override { return nullptr; }
};

// The top panel's four targets and the scene's viewer.
class BoardScenePrizes : public IScenePrizeDestinations, public ITopPanelPrizeDestinations {
public:
    // One object plays both roles, the scene and its top panel, so the targets are reached through
    // the same instance as the viewer.
    ITopPanelPrizeDestinations* topPanelPrizeDestinations() override { return this; }
    ISceneFlyAnimationViewer* flyAnimationViewer() override { return &viewer; }
    IConsumablePrizeDestination* coins() override { return &coinsTarget; }
    IConsumablePrizeDestination* energy() override { return &energyTarget; }
    IConsumablePrizeDestination* experience() override { return &experienceTarget; }
    IConsumablePrizeDestination* crystals() override { return &crystalsTarget; }
    void blockAutoUpdate() override {}
    void unblockAutoUpdate() override {}

    RecordingFlights viewer;
    NoTarget coinsTarget, energyTarget, experienceTarget, crystalsTarget;
};

class ConsumablesFlightsTest : public test::TablesFixture {
protected:
    // The body runs after the members below are built, so the actions object exists before the
    // managers start.
    ConsumablesFlightsTest() { startManagers(); }

    BoardScenePrizes scene;
    // Takes the address of the scene, which is therefore declared above it and destroyed after it.
    MainTableConsumablesActions actions{&scene, std::nullopt};
    const engine::Vector3 cell{120.0f, -40.0f, 0.0f};
};

TEST_F(ConsumablesFlightsTest, ACollectionFliesToItsCounterAfterTheCredit) {
    // Pairs a consumable type with the balance it should raise and the target it should fly to.
    // The balance is a function, as it has to be read at several moments.
    struct Case {
        MergeConsumableType type;
        std::function<std::int32_t()> balance;
        IConsumablePrizeDestination* target;
    };
    const Case cases[] = {
        {MergeConsumableType::Coins, [] { return CoinsManager::Instance().coinsQuantity(); }, &scene.coinsTarget},
        {MergeConsumableType::Crystals, [] { return CrystalsManager::Instance().crystalsQuantity(); },
         &scene.crystalsTarget},
        {MergeConsumableType::Experience, [] { return ExperienceManager::Instance().experience().value(); },
         &scene.experienceTarget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        scene.viewer.flights.clear();
        // Gives the viewer the reader for this case, so the flight records the balance that is
        // being credited and not that of the case before.
        scene.viewer.balance = c.balance;
        const std::int32_t before = c.balance();
        actions.collectConsumables("x:0", c.type, MergeConsumableSource::PickFromBoard, 7, cell);
        ASSERT_EQ(scene.viewer.flights.size(), 1u);
        const Flight& flight = scene.viewer.flights.front();
        EXPECT_EQ(flight.amount, 7);
        EXPECT_EQ(flight.destination, c.target);
        EXPECT_EQ(flight.origin.x, cell.x);
        EXPECT_EQ(flight.origin.y, cell.y);
        // With a balance of 100 before, the flight must see 107; a flight started ahead of the
        // credit would record 100.
        EXPECT_EQ(flight.balanceAtStart, before + 7) << "credited before the flight starts";
    }
}

TEST_F(ConsumablesFlightsTest, NoStartPositionOrABoosterMeansNoFlight) {
    const std::int32_t coins = CoinsManager::Instance().coinsQuantity();
    // Without an origin there is no place for a flight to start from, but the three coins still
    // arrive.
    actions.collectConsumables("coins:0", MergeConsumableType::Coins, MergeConsumableSource::PickFromBoard, 3,
                               std::nullopt);
    EXPECT_EQ(CoinsManager::Instance().coinsQuantity(), coins + 3) << "credited all the same";
    // The boosters do have a start position, so the missing flights come from their type and not
    // from the origin.
    actions.collectConsumables("split:0", MergeConsumableType::SplitBooster, MergeConsumableSource::PickFromBoard, 1,
                               cell);
    actions.collectConsumables("charge:0", MergeConsumableType::SuperchargerBooster,
                               MergeConsumableSource::PickFromBoard, 1, cell);
    EXPECT_TRUE(scene.viewer.flights.empty());

    // A null scene means neither a viewer nor targets. The two coins add to the three credited
    // earlier, which gives the plus five below.
    MainTableConsumablesActions withoutScene{nullptr, std::nullopt};
    withoutScene.collectConsumables("coins:0", MergeConsumableType::Coins, MergeConsumableSource::PickFromBoard, 2,
                                    cell);
    EXPECT_EQ(CoinsManager::Instance().coinsQuantity(), coins + 5) << "a scene without destinations still credits";
}

}  // namespace
}  // namespace bw
