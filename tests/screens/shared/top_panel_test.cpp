/*
 * Checks when the top panel rises above other content, when its buttons respond and how its
 * counters are tied to it. A pop-up that needs the panel, a counter in animation mode and
 * blockAutoUpdate() all add to one count of requests. The panel stays raised while that count is
 * above zero and returns to its saved depth when the last request is given back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "screens/economy/currency_views/currency_counters.h"
#include "screens/economy/level_screens/experience_auto_update.h"
#include "screens/shared/button_store.h"
#include "screens/shared/top_panel_layout.h"
#include "shell/scenes/game_scene.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

// Asks for the top panel, as a pop-up showing the player's balances would; QuietPopUp keeps the
// default answer.
class BalancesPopUp : public PopUp {
public:
    bool needsTopPanel() const override { return true; }
};
class QuietPopUp : public PopUp {};

// The board's top panel on its own, with its buttons recording what they open.
class TopPanelTest : public test::EngineFixture {
protected:
    // The actions append names to `opened_`, so a test can check both which screen was asked for
    // and in what order.
    TopPanelTest() {
        registerTopPanelTemplates(engine().templates());
        panel_ = &buildTopPanel(*engine::GameObject::create("Root"), 0.0f);
        panel_->actions.openTasks = [this] { opened_.push_back("tasks"); };
        panel_->actions.openEnergy = [this] { opened_.push_back("energy"); };
        panel_->actions.openExperience = [this] { opened_.push_back("experience"); };
        panel_->actions.openStore = [this] { opened_.push_back("store"); };
        step();
    }

    // Creates the pop-up without telling the panel; a test passes it to onPopUpOpened itself.
    template <typename T>
    T& makePopUp() {
        return *engine::GameObject::create("PopUp")->addComponent<T>();
    }
    std::int32_t panelDepth() const { return panel_->destinationsPanel->depth(); }
    // Worked out at the time of the call, since it depends on the scene's current top depth.
    static std::int32_t raisedDepth() { return GameScene::TopDepth() + TopPanel::kRaisedDepthOffset; }

    TopPanel* panel_ = nullptr;
    std::vector<std::string> opened_;
};

TEST_F(TopPanelTest, WhileAPopUpNeedsThePanelItsButtonsDoNothing) {
    BalancesPopUp& popUp = makePopUp<BalancesPopUp>();
    panel_->onPopUpOpened(popUp);
    EXPECT_TRUE(panel_->isRaised());
    panel_->_coins.button()->onClick();
    EXPECT_TRUE(opened_.empty());
    popUp.hide();
    // hide() gives the request back at once, with no step needed.
    EXPECT_EQ(panel_->animationRequests(), 0);
    panel_->_coins.button()->onClick();
    // A single "tasks" shows that the click made under the pop-up was dropped, not kept for later.
    EXPECT_EQ(opened_, std::vector<std::string>{"tasks"});
}

TEST_F(TopPanelTest, APopUpThatDoesNotNeedThePanelChangesNothing) {
    panel_->onPopUpOpened(makePopUp<QuietPopUp>());
    EXPECT_EQ(panel_->animationRequests(), 0);
}

TEST_F(TopPanelTest, APopUpDestroyedWithoutHidingLowersThePanel) {
    panel_->setDepth(13);
    BalancesPopUp& popUp = makePopUp<BalancesPopUp>();
    panel_->onPopUpOpened(popUp);
    EXPECT_EQ(panelDepth(), raisedDepth());
    engine::destroy(&popUp.gameObject());
    // The pop-up never reports a hide here, so the panel has to notice that it is gone and give
    // the request back itself.
    step(2);
    EXPECT_EQ(panel_->animationRequests(), 0);
    EXPECT_EQ(panelDepth(), 13);
}

TEST_F(TopPanelTest, ADepthSetDuringAFlightWaitsUntilTheCounterLands) {
    IConsumableAutoUpdate& coins = *panel_->coins()->autoUpdate();
    coins.enableAnimationMode();
    // While the panel is raised a new depth is only saved. It takes effect when the last request
    // ends, so 13 can't pull the panel down under a flying prize.
    panel_->setDepth(13);
    EXPECT_EQ(panel_->savedDepth(), 13);
    EXPECT_EQ(panelDepth(), raisedDepth());
    coins.disableAnimationMode();
    EXPECT_EQ(panelDepth(), 13);
}

TEST_F(TopPanelTest, BlockingRaisesOncePerCounterAndUnblockingNeverGoesBelowNone) {
    // Unblocking with nothing blocked must leave 0. If it took one off for each of the four
    // counters, the count would be -4, and the block that follows would bring it to 0 instead of
    // 4.
    panel_->unblockAutoUpdate();
    EXPECT_EQ(panel_->animationRequests(), 0);
    panel_->blockAutoUpdate();
    EXPECT_EQ(panel_->animationRequests(), 4);
    for (IConsumablePrizeDestination* destination :
         {panel_->coins(), panel_->energy(), panel_->experience(), panel_->crystals()}) {
        // The total of 4 has to come from one request per counter, not from several on the same
        // one.
        EXPECT_EQ(static_cast<ConsumableAutoUpdate*>(destination->autoUpdate())->animationModeRequests(), 1);
    }
    panel_->unblockAutoUpdate();
    EXPECT_EQ(panel_->animationRequests(), 0);
}

TEST_F(TopPanelTest, EachButtonOpensItsScreenAndCrystalsAndShopTheSameStore) {
    panel_->_coins.button()->onClick();
    panel_->_energy.button()->onClick();
    panel_->_experience.button()->onClick();
    panel_->_crystals.button()->onClick();
    panel_->shopButton->onClick();
    EXPECT_EQ(opened_, (std::vector<std::string>{"tasks", "energy", "experience", "store", "store"}));
}

TEST_F(TopPanelTest, TheShopButtonCarriesTheNewDealsMarkThatItsFirstTapTakesAway) {
    auto* store = panel_->shopButton->gameObject().getComponent<ButtonStore>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->button.get(), panel_->shopButton.get());
    ASSERT_NE(store->attentionIcon.get(), nullptr);
    EXPECT_FALSE(store->attentionIcon->activeSelf()) << "no daily deals, no new day";
    // The mark is put up by hand because the test has no daily deals to raise it.
    store->showAttentionIcon();
    panel_->shopButton->onClick();
    EXPECT_FALSE(store->attentionIcon->activeSelf());
    EXPECT_EQ(opened_, (std::vector<std::string>{"store"})) << "the tap still opens the store";
}

TEST_F(TopPanelTest, CoinsCrystalsAndExperienceAreTheEconomysCounters) {
    EXPECT_NE(dynamic_cast<CoinsQuantityAutoupdate*>(panel_->_coins._autoUpdate.get()), nullptr);
    EXPECT_NE(dynamic_cast<CrystalsQuantityAutoUpdate*>(panel_->_crystals._autoUpdate.get()), nullptr);
    auto* experience = dynamic_cast<ExperienceAutoUpdate*>(panel_->_experience._autoUpdate.get());
    ASSERT_NE(experience, nullptr);
    EXPECT_TRUE(experience->levelsCountLabel);
    EXPECT_TRUE(experience->progressBar);
    experience->updateCurrentLevel(7);
    EXPECT_EQ(experience->levelsCountLabel->text(), "7");
    for (ConsumablePrizeDestination* counter : {&panel_->_coins, &panel_->_crystals, &panel_->_experience}) {
        // Each counter needs the way back to its panel, through which its animation mode raises
        // it.
        EXPECT_EQ(static_cast<TopPanelConsumableAutoUpdate*>(counter->_autoUpdate.get())->topPanel, panel_);
    }
}

TEST_F(TopPanelTest, ACounterMakesItsFlyingPiece) {
    IConsumablePrizeFlyingPiece* piece = panel_->crystals()->autoUpdate()->createPrizePiece();
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(panel_->crystals()->destination(), nullptr);
}

TEST_F(TopPanelTest, AGonePanelLeavesItsCountersFree) {
    auto& counter = *dynamic_cast<TopPanelConsumableAutoUpdate*>(panel_->_energy._autoUpdate.get());
    EXPECT_EQ(counter.topPanel, panel_);
    // Destroys the panel component and not its game object, so the counter is still there to be
    // used afterwards.
    engine::destroy(panel_);
    step();
    EXPECT_EQ(counter.topPanel, nullptr);
    // Switching the mode on and off with no panel left must simply work, for instance when a prize
    // is still in flight.
    counter.enableAnimationMode();
    counter.disableAnimationMode();
}

}  // namespace
}  // namespace bw
