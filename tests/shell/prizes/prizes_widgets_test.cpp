/*
 * Builds prize cells, their holder and the info widget from plain engine objects, then checks what
 * they show and how claimed prizes fly to their counters. Amounts become an ordered list of
 * prizes, the holder hands these to its cells in order, and launching starts one counted flight
 * per prize. The callback given to the launch must run once, after the last flight has ended.
 * Flights need the viewer and destinations that offerDestinations() sets up, so tests about flying
 * call it before the launch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "shell/fly/consumable_auto_update.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/prizes/bonus_gift_info_widget.h"
#include "shell/prizes/bonus_gift_one_prize.h"
#include "shell/prizes/bonus_gift_prize_holder.h"
#include "shell/tween/u_tween_manager.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class Balance : public ConsumableAutoUpdate {
public:
    // Must match the template name registered in the fixture's constructor, since flying pieces
    // are made from it.
    std::optional<std::string> flyingPrizeTemplate() const override { return "Piece"; }
    std::int32_t getCurrentCount() const override { return 0; }
    void updateDisplay(std::int32_t) override {}
};

class PrizesTest : public test::EngineFixture {
protected:
    PrizesTest() {
        engine().templates().registerTemplate(
            "Piece", [](engine::TemplateInstance& made) { made.root->addComponent<ConsumablePrizeFlyingPiece>(); });
        // Reuses addCell(), so cells that the info widget makes from the template are built like
        // those placed by hand.
        engine().templates().registerTemplate("Cell", [](engine::TemplateInstance& made) { addCell(*made.root); });
        root = engine::GameObject::create("PopUp");
    }

    // A cell with its picture, label and layouts.
    static BonusGiftOnePrize& addCell(engine::GameObject& object) {
        // The cell's own widget, separate from the picture on the child object; the info widget
        // test reads its size from the cell object.
        object.addComponent<ui::Sprite>()->setSize(10, 10);
        auto* cell = object.addComponent<BonusGiftOnePrize>();
        engine::GameObject& picture = *engine::GameObject::create("Picture", &object);
        auto* sprite = picture.addComponent<ui::Sprite>();
        sprite->setSize(120, 120);
        // This name is what spritesByQuantity() later returns once per item.
        sprite->setSprite("items/split");
        cell->spriteWidget = engine::Ref<ui::Sprite>(sprite);
        engine::GameObject& quantity = *engine::GameObject::create("Quantity", &object);
        auto* label = quantity.addComponent<CandyLabel>();
        label->setLabel(quantity.addComponent<ui::Label>());
        cell->quantityLabel = engine::Ref<CandyLabel>(label);
        return *cell;
    }

    BonusGiftPrizeHolder& makeHolder(int cells) {
        auto* holder = root->addComponent<BonusGiftPrizeHolder>();
        holder->layout = engine::Ref<StateLayout>(root->addComponent<StateLayout>());
        for (int i = 0; i < cells; ++i) {
            engine::GameObject& object = *engine::GameObject::create("Cell" + std::to_string(i), root);
            object.transform().setLocalPosition({static_cast<float>(i) * 200.0f, 0.0f, 0.0f});
            // The order of this list decides which cell gets which prize, so cells are added from
            // left to right, 200 units apart.
            holder->bonusGiftOnePrizes.emplace_back(&addCell(object));
        }
        return *holder;
    }

    // The scene's viewer and a counter for each consumable destination of the holder.
    void offerDestinations(BonusGiftPrizeHolder& holder) {
        engine::GameObject& scene = *engine::GameObject::create("Scene");
        // The viewer is handed its tween manager and the panel "Fly", so both are created along
        // with it.
        holder.flyViewer = engine::Ref<SceneFlyAnimationViewer>(scene.addComponent<SceneFlyAnimationViewer>(
            *scene.addComponent<UTweenManager>(),
            *engine::GameObject::create("Fly", &scene)->addComponent<ui::Panel>()));
        engine::GameObject& topPanel = *engine::GameObject::create("TopPanel", &scene);
        for (ConsumablePrizeDestination* destination :
             {&holder.coinsDestination, &holder.energyDestination, &holder.crystalsDestination}) {
            engine::GameObject& target = *engine::GameObject::create("Counter", &topPanel);
            target.transform().setLocalPosition({300.0f, 900.0f, 0.0f});
            destination->_destination = engine::Ref<engine::GameObject>(&target);
            // The counter component names the template for the pieces that fly to it, so a
            // destination needs this as well as its target object.
            destination->_autoUpdate = engine::Ref<ConsumableAutoUpdate>(target.addComponent<Balance>());
        }
        // Boosters have no counter of their own here, so they are sent to the panel itself.
        holder.itemsDestination = engine::Ref<engine::GameObject>(&topPanel);
    }

    engine::GameObject* root = nullptr;
};

TEST_F(PrizesTest, TheRowListsEnergyThenCrystalsAndNeverCoins) {
    // Zero amounts are left out: of 20, 5, 0 and 0 just energy 20 and crystals 5 remain, in that
    // order.
    EXPECT_EQ(bonusGiftPrizeList({20, 5, 0, 0}),
              (std::vector<BonusGiftPrize>{{BonusGiftPrizeType::Energy, 20}, {BonusGiftPrizeType::Crystals, 5}}));
    EXPECT_EQ(bonusGiftPrizeList({0, 10, 0, 0}), (std::vector<BonusGiftPrize>{{BonusGiftPrizeType::Crystals, 10}}));
    EXPECT_EQ(bonusGiftPrizeList({0, 0, 3, 1}),
              (std::vector<BonusGiftPrize>{{BonusGiftPrizeType::BoosterSplit, 3},
                                           {BonusGiftPrizeType::BoosterSupercharger, 1}}));
}

TEST_F(PrizesTest, ACellShowsItsQuantityAndHidesWithoutOne) {
    BonusGiftPrizeHolder& holder = makeHolder(1);
    BonusGiftOnePrize& cell = *holder.bonusGiftOnePrizes[0].get();
    // A cell is hidden before its first init.
    EXPECT_FALSE(cell.gameObject().activeSelf());
    cell.init(BonusGiftPrizeType::Energy, 7, DisplayLayout::All);
    EXPECT_EQ(cell.quantityLabel.get()->text(), "x7");
    EXPECT_TRUE(cell.gameObject().activeSelf());
    // A quantity of 7 gives seven sprite names and seven positions, one pair for each item.
    EXPECT_EQ(cell.spritesByQuantity(), std::vector<std::string>(7, "items/split"));
    EXPECT_EQ(cell.positionsByQuantity().size(), 7u);
    // Also shows that a visible cell can be hidden again by a later init with nothing in it.
    cell.init(BonusGiftPrizeType::Energy, 0, DisplayLayout::All);
    EXPECT_FALSE(cell.gameObject().activeSelf());
}

TEST_F(PrizesTest, ClaimingEnergyAndCrystalsEndsOnceAfterBothFlights) {
    BonusGiftPrizeHolder& holder = makeHolder(3);
    offerDestinations(holder);
    holder.init({20, 5, 0, 0});
    EXPECT_EQ(holder.bonusGiftOnePrizes[0].get()->type(), BonusGiftPrizeType::Energy);
    EXPECT_EQ(holder.bonusGiftOnePrizes[1].get()->type(), BonusGiftPrizeType::Crystals);
    // Two prizes for three cells: the cell left over is hidden.
    EXPECT_FALSE(holder.bonusGiftOnePrizes[2].get()->gameObject().activeSelf());
    // The layout state is read a frame after init, when the holder has applied it.
    step();
    EXPECT_EQ(holder.layout.get()->activeState(), "TwoPrizes");
    int finished = 0;
    holder.launchFlyAnimations([&finished] { ++finished; });
    // Flights are counted per kind of prize, not per unit: 20 energy and 5 crystals make two.
    EXPECT_EQ(holder.countOfActiveAnimations(), 2);
    ASSERT_TRUE(stepUntil([&finished] { return finished > 0; }));
    // Runs on for 30 frames after the first callback, so that a second one would be noticed.
    step(30);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(holder.countOfActiveAnimations(), 0);
}

TEST_F(PrizesTest, BoostersFlyAsIconsAndCountAsOneFlight) {
    BonusGiftPrizeHolder& holder = makeHolder(1);
    offerDestinations(holder);
    holder.init({0, 0, 3, 0});
    int finished = 0;
    holder.launchFlyAnimations([&finished] { ++finished; });
    // Three boosters of one kind still make a single flight.
    EXPECT_EQ(holder.countOfActiveAnimations(), 1);
    ASSERT_TRUE(stepUntil([&finished] { return finished > 0; }));
    EXPECT_EQ(finished, 1);
}

TEST_F(PrizesTest, WithoutPrizeDestinationsNothingFlies) {
    BonusGiftPrizeHolder& holder = makeHolder(1);
    holder.init({0, 10, 0, 0});
    holder.launchFlyAnimations([] {});
    // The holder has neither viewer nor destinations here, so the launch must cope with empty
    // references and leave the count at zero.
    EXPECT_EQ(holder.countOfActiveAnimations(), 0);
}

TEST_F(PrizesTest, TheInfoWidgetMakesPictureCellsSizedToItsCellWidgets) {
    auto* info = root->addComponent<BonusGiftInfoWidget>();
    info->onePrizeTemplate = "Cell";
    for (int i = 0; i < 4; ++i) {
        auto* widget = engine::GameObject::create("Slot" + std::to_string(i), root)->addComponent<ui::Sprite>();
        // Each slot has its own size, 80 by 90 up to 83 by 93, so a cell sized to the wrong slot
        // would fail the check.
        widget->setSize(80 + i, 90 + i);
        info->cells.emplace_back(widget);
    }
    // Three of the four amounts are above zero, so the first three slots get a cell and the fourth
    // stays without a child.
    info->init({4, 2, 1, 0});
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& slot = info->cells[static_cast<std::size_t>(i)].get()->gameObject();
        ASSERT_EQ(slot.childCount(), 1u);
        auto* cellWidget = slot.child(0)->getComponent<ui::Sprite>();
        EXPECT_EQ(cellWidget->width(), 80 + i);
        EXPECT_EQ(cellWidget->height(), 90 + i);
    }
    EXPECT_EQ(info->cells[3].get()->gameObject().childCount(), 0u);
    bool destroyed = false;
    info->signalOnDestroy().addListener([&destroyed] { destroyed = true; });
    info->hide();
    // Hiding this widget destroys its object, and the signal has to arrive within one frame.
    step();
    EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace bw
