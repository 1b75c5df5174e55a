/*
 * Builds the top panel without a scene and checks its energy slot: where the count and the timer
 * stand, how the count is written, and that the slot is wired to the energy flow.
 */
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "screens/economy/energy/energy_quantity_auto_update.h"
#include "screens/shared/top_panel_layout.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

// The top panel's energy slot on its own.
class TopPanelEnergyTest : public test::EngineFixture {
protected:
    TopPanelEnergyTest() {
        registerTopPanelTemplates(engine().templates());
        panel_ = &buildTopPanel(*engine::GameObject::create("Root"), 0.0f);
        // The cast gives null if the slot holds another kind of counter, so each test asserts the
        // pointer first.
        counter_ = dynamic_cast<EnergyQuantityAutoUpdate*>(panel_->_energy._autoUpdate.get());
        step();
    }

    TopPanel* panel_ = nullptr;
    EnergyQuantityAutoUpdate* counter_ = nullptr;
};

TEST_F(TopPanelEnergyTest, TheTimerShowsBelowTheCountOnlyWhileEnergyIsNotFull) {
    ASSERT_NE(counter_, nullptr);
    engine::GameObject& count = counter_->countLabel->gameObject();
    engine::GameObject& timer = counter_->timerLabel->gameObject();
    // The argument says whether energy is full: false shows the timer, true hides it.
    counter_->toggleTimer(false);
    step();
    EXPECT_TRUE(timer.activeInHierarchy());
    EXPECT_GT(count.transform().localPosition().y, timer.transform().localPosition().y);
    counter_->toggleTimer(true);
    step();
    EXPECT_FALSE(timer.activeInHierarchy());
    EXPECT_TRUE(count.activeInHierarchy());
    // With the timer gone, the count moves back to the middle of the slot.
    EXPECT_FLOAT_EQ(count.transform().localPosition().y, 0.0f);
}

TEST_F(TopPanelEnergyTest, TheSlotShowsTheEnergyOverItsMaximumAndOpensTheEnergyFlow) {
    ASSERT_NE(counter_, nullptr);
    counter_->updateDisplay(140);
    // 140 is above the maximum of 100 and isn't cut down to it; the colour tags enclose the count
    // but not "/100".
    EXPECT_EQ(counter_->countLabel->text(), "[c][6FA40F]140[-][/c]/100");
    EXPECT_TRUE(static_cast<bool>(panel_->actions.openEnergy));
    EXPECT_EQ(counter_->flyingPrizeTemplate(), "TopPanel.Piece.Energy");
}

}  // namespace
}  // namespace bw
