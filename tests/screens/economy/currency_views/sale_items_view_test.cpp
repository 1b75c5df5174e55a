/*
 * Checks which parts of a gift the sale view lists in its slots, and how those slots then fly to
 * the top panel. makeView() builds a view with six slots and a layout that shows as many of them
 * as there are items. The list tests fill the view from a gift or leave it without one; the flight
 * tests hand the view to the animations and count callbacks. Where a scene has no prize
 * destinations, the callback must come at once so that the caller can go on.
 */
#include "screens/economy/currency_views/sale_items_view.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "screens/economy/booster_screens/booster_fly_animation.h"
#include "screens/economy/currency_views/items_view_fly_animation.h"
#include "shell/loading_scene/plain_widgets.h"
#include "support/economy/screens_fixture.h"

namespace bw {
namespace {

using State = PopUpPurchaseItem::PurchaseModeState;

// A gift view of six slots with their count layout, under the root of `scene`.
class SaleItemsViewTest : public test::ScreensFixture {
protected:
    // Builds the view by hand in the shape a template would give it. The layout is filled after
    // the slots because its variants point at the slot objects, and it is handed to the view last.
    SaleItemsView& makeView(engine::GameObject& parent) {
        engine::GameObject& object = placeObject("ItemsView", parent, 0.0f, 0.0f);
        auto* view = object.addComponent<SaleItemsView>();
        auto* layout = object.addComponent<StateLayout>();
        for (int i = 0; i < 6; ++i) {
            engine::GameObject& slot = placeObject("Slot" + std::to_string(i), object, -500.0f + 180.0f * i, 0.0f);
            addBlock(slot, 150, 150, render::Color::white(), 2);
            auto* item = slot.addComponent<PopUpPurchaseItem>();
            item->iconSprite = &addBlock(placeObject("Icon", slot, 0.0f, 0.0f), 120, 120, render::Color::white(), 3);
            item->quantity = &addLabel(placeObject("Quantity", slot, 0.0f, -60.0f), "", 30, render::Color::white(), 4);
            // Both kinds of quantity share one label here, so a test reads the same text object
            // whichever of them the item writes to.
            item->livesQuantity = item->quantity;
            view->purchaseItems.emplace_back(item);
        }
        // Adds one variant for each count from 1 to 5, named by stateName(). The variant for 3 is
        // "Three" and makes slots 0, 1 and 2 visible.
        for (int count = 1; count <= 5; ++count) {
            StateLayoutVariant variant;
            variant.id = std::string(stateName(static_cast<SaleItemsView::PurchaseCountState>(count)));
            for (int i = 0; i < count; ++i) {
                StateLayoutNode node;
                node.transform = &view->purchaseItems[static_cast<std::size_t>(i)]->gameObject();
                variant.visibleNodes.push_back(node);
            }
            layout->variants.push_back(variant);
        }
        // The variants were pushed straight into the vector, so the cache has to be rebuilt before
        // a state can be chosen.
        layout->rebuildCache();
        view->purchaseCountStateLayout = layout;
        return *view;
    }
    static BonusGift gift(std::int32_t breakdown, std::int32_t supercharger, std::int64_t unlimited) {
        BonusGift made;
        // Crystals, energy and a merge item are put into every gift on purpose: the list must pass
        // them over, so they would show up as extra items if it did not.
        made.crystals = 40;
        made.energy = 20;
        made.mergeItems = {MergeItemBenefit("tool:1", 3, "main")};
        made.balances.balances = {{"breakdown", breakdown}, {"supercharger", supercharger}};
        made.unlimitedEnergy = unlimited;
        return made;
    }
};

TEST_F(SaleItemsViewTest, AGiftListsItsBoostersThenItsUnlimitedEnergyOnly) {
    test::PrizesScene& scene = openPrizesScene();
    SaleItemsView& view = makeView(scene.gameObject());
    const BonusGift shown = gift(3, 2, 3'600'000);
    const std::vector<SaleItemsView::Item> items = view.getItemsList(&shown);
    // Three items from a gift with six kinds of content: two boosters and the unlimited energy,
    // whose quantity is carried over unchanged.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].state, State::Booster);
    EXPECT_EQ(items[0].boosterId, Booster::Breakdown);
    EXPECT_EQ(items[0].quantity, 3);
    EXPECT_EQ(items[1].boosterId, Booster::Supercharger);
    EXPECT_EQ(items[2].state, State::Energy);
    EXPECT_EQ(items[2].quantity, 3'600'000);

    view.initDesign(gift(3, 2, 3'600'000));
    loop.step();
    EXPECT_EQ(view.purchaseCountStateLayout->activeState(), std::string("Three"));
    EXPECT_EQ(view.purchaseItems[0]->quantity->text(), "x3");
    EXPECT_EQ(view.purchaseItems[0]->iconSprite->spriteName(), "panel_icons/Breakdown");
    EXPECT_EQ(view.purchaseItems[1]->quantity->text(), "x2");
    EXPECT_EQ(view.purchaseItems[2]->getIconState(), State::Energy);
    // The fourth slot stays empty, as three items fill slots 0 to 2.
    EXPECT_FALSE(view.purchaseItems[3]->hasItem());
}

TEST_F(SaleItemsViewTest, AMissingGiftListsNothingAndSaysWhichPurchaseLacksIt) {
    test::PrizesScene& scene = openPrizesScene();
    SaleItemsView& view = makeView(scene.gameObject());
    // No gift is found for this id. The view keeps the id, and its slots stay empty instead of
    // showing something stale.
    view.init(std::string("no_such_pack"));
    EXPECT_EQ(view.purchaseId, "no_such_pack");
    EXPECT_TRUE(view.getItemsList(nullptr).empty());
    EXPECT_FALSE(view.purchaseItems[0]->hasItem());
}

TEST_F(SaleItemsViewTest, WithoutPrizeDestinationsTheFlightsCallBackAtOnce) {
    test::PlainScene* plain = openScene<test::PlainScene>("Plain");
    ASSERT_NE(plain, nullptr);
    SaleItemsView& view = makeView(plain->gameObject());
    view.initDesign(gift(3, 0, 0));
    auto* flight = view.gameObject().addComponent<ItemsViewFlyAnimation>();
    flight->itemsView = &view;
    int calls = 0;
    flight->startFly(1.0f, [&] { ++calls; });
    // Checked without a step of the loop, so the callback must have run inside startFly(). The
    // booster animation below is held to the same rule.
    EXPECT_EQ(calls, 1);
    auto* boosters = view.gameObject().addComponent<BoosterFlyAnimation>();
    ItemsFlyViewerParams params;
    params.onAnimationFinished = [&] { ++calls; };
    boosters->startFly({"panel_icons/Breakdown"}, std::move(params));
    EXPECT_EQ(calls, 2);
}

TEST_F(SaleItemsViewTest, ABoosterThenCoinsFliesTheCoinsWithTheCallbackAndTheBoosterOnce) {
    setBalances(500, 0);
    test::PrizesScene& scene = openPrizesScene();
    SaleItemsView& view = makeView(scene.gameObject());
    view.purchaseItems[0]->init({State::Booster, 2, Booster::Supercharger, ""});
    view.purchaseItems[1]->init({State::Coins, 40, Booster::Breakdown, "coins-pack2"});
    // Drops the four unused slots from the view's list, leaving the flight one booster and one
    // coins item.
    view.purchaseItems.resize(2);
    auto* flight = view.gameObject().addComponent<ItemsViewFlyAnimation>();
    flight->itemsView = &view;
    flight->animationZone = &scene.gameObject();
    std::vector<std::int32_t> coinsShown;
    int calls = 0;
    flight->startFly(1.0f, [&] {
        ++calls;
        // Takes the shown number at the moment of the callback. It must be 500, the balance: the
        // 40 coins are not credited here, and the counter has to be back on the record by then.
        coinsShown.push_back(scene.topPanel->coinsCounter().displayedCount());
    });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scene.topPanel->coinsCounter().animationModeRequests(), 1);
    int boosterIcons = 0;
    for (int frame = 0; frame < 240; ++frame) {
        loop.step();
        int flying = 0;
        engine::GameObject& root = scene.gameObject();
        // Counts the booster icons flying directly under the scene root, which is the animation
        // zone, by their object name. The highest count over the 240 frames is kept: 0 would mean
        // that no icon flew, and 2 that the booster was launched twice or once for each unit of
        // its quantity of 2.
        for (std::size_t i = 0; i < root.childCount(); ++i) {
            flying += root.child(i)->name() == "panel_icons/Supercharger" ? 1 : 0;
        }
        boosterIcons = std::max(boosterIcons, flying);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(coinsShown, (std::vector<std::int32_t>{500}));
    EXPECT_EQ(boosterIcons, 1);
    EXPECT_EQ(scene.topPanel->coinsCounter().animationModeRequests(), 0);
}

}  // namespace
}  // namespace bw
