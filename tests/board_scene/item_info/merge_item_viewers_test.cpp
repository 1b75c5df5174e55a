/*
 * Checks the widgets that show merge items outside the board's cells: requirements, prizes, the
 * store button's mark and the flight of prizes. The fixture starts the managers, puts three tool:2
 * on the main board and builds viewers by hand under one root. Requirement viewers compare the
 * wanted amounts with that board, through the main controller they are given. Flights go to a
 * recording viewer that finishes at once, so their end can be checked without stepping the loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board_scene/item_info/merge_item_viewers.h"
#include "core/subjects/manual_subject_context.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "screens/shared/button_store.h"
#include "shell/fly/scene_fly_animation_viewer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/widgets/candy_label.h"
#include "support/board/tables_fixture.h"

namespace bw {
namespace {

// The item viewers over the main board of a fresh record holding three tool:2.
// A fly viewer that keeps the item flights it is asked for and lands them at once.
class LandingFlights final : public SceneFlyAnimationViewer {
public:
    using SceneFlyAnimationViewer::SceneFlyAnimationViewer;
    // Records the flight before calling back, so the callback already finds it in the list. The
    // callback runs inside this call, which lets a test check the end on the next line.
    void startItemsAnimation(const std::vector<std::string>& sprites, ItemsFlyViewerParams params) override {
        flights.push_back({sprites, params});
        if (params.onAnimationFinished) params.onAnimationFinished();
    }
    struct Flight {
        std::vector<std::string> sprites;
        ItemsFlyViewerParams params;
    };
    std::vector<Flight> flights;
};

class MergeItemViewersTest : public test::TablesFixture {
protected:
    MergeItemViewersTest() {
        // The managers come first, because the main controller and the catalogue are used right
        // after.
        startManagers();
        MergeTable board(7, 9);
        // Columns 2, 3 and 4 get one item each; these three are the "3" in the quantity texts of
        // the tests.
        for (int x = 2; x < 5; ++x) board.getCell({x, 3})->content = content("tool", 2);
        mainController().setNewTable(board, PendingActionMode::SaveLater);
        // Lets the new table take effect before a viewer reads it.
        loop.step(2);
        root_ = engine::GameObject::create("Viewers");
    }
    static MergeCellContentPtr content(std::string_view group, std::int32_t level) {
        return std::make_shared<MergeCellContent>(MergeItemsCatalogue::current().getItem(group, level));
    }

    // Each call builds a separate viewer with its own parts, wired by hand before init is called.
    // The label starts empty, so a text in it comes from the filling.
    MergeItemRequirementViewer& requirementViewer() {
        engine::GameObject& object = placeObject("Requirement", *root_, 0.0f, 0.0f);
        auto* viewer = object.addComponent<MergeItemRequirementViewer>();
        viewer->itemIcon = &addBlock(placeObject("Icon", object, 0.0f, 0.0f), 100, 100, render::Color::white(), 1);
        viewer->quantityLabel = &addLabel(placeObject("Quantity", object, 0.0f, -60.0f), "", 30, kPlainInk, 2);
        viewer->checkbox = &placeObject("Checkbox", object, 40.0f, 40.0f);
        viewer->collectedBackground = &placeObject("Collected", object, 0.0f, 0.0f);
        return *viewer;
    }
    bool logged(const std::string& text) const { return log.contains(text); }

    engine::GameObject* root_ = nullptr;
};

TEST_F(MergeItemViewersTest, ThreeViewersAndTwoItemsFillTwoAndHideTheThird) {
    std::vector<MergeItemRequirementViewer*> viewers{&requirementViewer(), &requirementViewer(), &requirementViewer()};
    // Viewers and items are paired by position, and the viewer left over is switched off and keeps
    // no item.
    MergeItemQuantityViewers::initMergeItemViewer({viewers[0], viewers[1], viewers[2]},
                                                  {MergeItemQuantity("tool:2", 2), MergeItemQuantity("paint:1", 1)},
                                                  &mainController(), nullptr);
    EXPECT_TRUE(viewers[0]->gameObject().activeSelf());
    EXPECT_TRUE(viewers[1]->gameObject().activeSelf());
    EXPECT_FALSE(viewers[2]->gameObject().activeSelf());
    EXPECT_EQ(viewers[0]->itemId(), "tool:2");
    // The id "paint:1" becomes the sprite "items/paint/1".
    EXPECT_EQ(viewers[1]->itemIcon->spriteName(), "items/paint/1");
    EXPECT_EQ(viewers[2]->itemId(), std::nullopt);
}

TEST_F(MergeItemViewersTest, ARequirementReadsWhatTheBoardHoldsInTheColourOfItsProgress) {
    struct Case {
        std::int32_t amount;
        const char* text;
        bool met;
    };
    // Three are held, so the amounts lie below, at and above the stock. Equality counts as met,
    // and the held number is not cut to the wanted one: 2 wanted reads "3/2".
    for (const Case c : {Case{2, "3/2", true}, Case{3, "3/3", true}, Case{5, "3/5", false}}) {
        MergeItemRequirementViewer& viewer = requirementViewer();
        viewer.init(&mainController(), MergeItemQuantity("tool:2", c.amount));
        EXPECT_EQ(viewer.quantityLabel->text(), c.text);
        EXPECT_EQ(viewer.quantityLabel->color(),
                  CandyLabel::getColorNotNull(c.met ? CandyLabel::LabelColor::PopUpLabelColor
                                                    : CandyLabel::LabelColor::ColorLose))
            << c.text;
        EXPECT_EQ(viewer.checkbox->activeSelf(), c.met) << c.text;
        EXPECT_EQ(viewer.collectedBackground->activeSelf(), c.met) << c.text;
    }
}

TEST_F(MergeItemViewersTest, AnInteractiveRequirementFollowsTheBoardWhileItsContextLives) {
    ManualSubjectContext context;
    MergeItemRequirementViewer& viewer = requirementViewer();
    // This call passes a context, and with it the viewer keeps following the board; no further
    // init is made below.
    MergeItemQuantityViewers::initMergeItemViewer({&viewer}, {MergeItemQuantity("tool:2", 4)}, &mainController(),
                                                  &context);
    EXPECT_EQ(viewer.quantityLabel->text(), "3/4");
    MergeTable board(7, 9);
    // Columns 2 to 5 hold four items on a new table that replaces the old one, so the count goes
    // from 3 to 4 and not to 7.
    for (int x = 2; x < 6; ++x) board.getCell({x, 4})->content = content("tool", 2);
    mainController().setNewTable(board, PendingActionMode::SaveLater);
    loop.step(2);
    EXPECT_EQ(viewer.quantityLabel->text(), "4/4");
    EXPECT_TRUE(viewer.checkbox->activeSelf());
    // Ends the subscriptions while the viewer and the controller still exist.
    context.unsubscribeAll();
}

TEST_F(MergeItemViewersTest, AMissingItemStopsTheFillingAndLeavesTheRestAsTheyWere) {
    std::vector<MergeItemRequirementViewer*> viewers{&requirementViewer(), &requirementViewer(), &requirementViewer()};
    // The unknown id comes second, so the first viewer is already filled when the work stops. The
    // spare third one is not hidden, which shows that the stop also skips the hiding of the rest.
    MergeItemQuantityViewers::initMergeItemViewer({viewers[0], viewers[1], viewers[2]},
                                                  {MergeItemQuantity("tool:2", 1), MergeItemQuantity("nothing:1", 1)},
                                                  &mainController(), nullptr);
    EXPECT_EQ(viewers[0]->quantityLabel->text(), "3/1");
    EXPECT_EQ(viewers[1]->itemId(), std::nullopt);
    EXPECT_TRUE(viewers[2]->gameObject().activeSelf()) << "the spare viewer is left as it was";
    EXPECT_TRUE(logged("Missing item nothing:1"));
}

TEST_F(MergeItemViewersTest, APrizeEntryShowsItsItemItsExperienceOrNothing) {
    engine::GameObject& object = placeObject("Prize", *root_, 0.0f, 0.0f);
    auto* viewer = object.addComponent<ExtendedMergeItemPrizeViewer>();
    viewer->mergeItemIcon = &addBlock(placeObject("Icon", object, 0.0f, 0.0f), 100, 100, render::Color::white(), 1);
    viewer->quantityLabel = &addLabel(placeObject("Experience", object, 0.0f, 0.0f), "", 30, kPlainInk, 2);
    // One viewer goes through all three entries, so each init must also replace the mode left by
    // the one before. An item decides first, then experience above zero; without either the mode
    // is None.
    viewer->init({MergeItemsCatalogue::current().getItem("tool", 1), 0});
    EXPECT_EQ(viewer->mode(), ExtendedMergeItemPrizeViewer::Mode::MergeItem);
    EXPECT_EQ(viewer->mergeItemIcon->spriteName(), "items/tool/1");
    viewer->init({nullptr, 12});
    EXPECT_EQ(viewer->mode(), ExtendedMergeItemPrizeViewer::Mode::Experience);
    EXPECT_EQ(viewer->quantityLabel->text(), "12");
    viewer->init({nullptr, 0});
    EXPECT_EQ(viewer->mode(), ExtendedMergeItemPrizeViewer::Mode::None);
}

TEST_F(MergeItemViewersTest, TheStoreButtonsMarkGoesAtTheFirstTapAndStaysGone) {
    engine::GameObject& object = placeObject("Store", *root_, 0.0f, 0.0f);
    object.addComponent<ui::Button>();
    auto* store = object.addComponent<ButtonStore>();
    store->button = object.addComponent<GGButton>();
    store->attentionIcon = &placeObject("Attention", object, 0.0f, 0.0f);
    // Lets the component start up before the mark is read.
    loop.step(2);
    EXPECT_FALSE(store->attentionIcon->activeSelf()) << "no daily deals, no new day";
    store->showAttentionIcon();
    store->button->onClick();
    EXPECT_FALSE(store->attentionIcon->activeSelf());
    // The second round shows the mark by hand and taps again: it stays on, since the first tap
    // also ended the listening.
    store->showAttentionIcon();
    store->button->onClick();
    EXPECT_TRUE(store->attentionIcon->activeSelf()) << "the button stopped listening after the first tap";
}

TEST_F(MergeItemViewersTest, PrizesFlyFromTheirViewersAtHalfScaleAndAnEmptyListEndsAtOnce) {
    engine::GameObject& zone = placeObject("Zone", *root_, 0.0f, 0.0f);
    auto& flights =
        *zone.addComponent<LandingFlights>(*zone.addComponent<UTweenManager>(), *zone.addComponent<ui::Panel>());
    // The viewers stand at different x positions, so the start of each flight tells which viewer
    // it came from.
    std::vector<engine::Ref<MergeItemPrizeViewer>> viewers{&MergeItemPrizeViewer::create(*root_, -100.0f, 0.0f),
                                                           &MergeItemPrizeViewer::create(*root_, 100.0f, 0.0f)};
    int ended = 0;
    MergeItemPrizeViewer::showItemsFlyAnimation(flights, viewers, {}, [&ended] { ++ended; });
    EXPECT_EQ(ended, 1) << "an empty list ends at once";

    MergeItemPrizeViewer::showItemsFlyAnimation(
        flights, viewers, {MergeItemQuantity("tool:2", 1), MergeItemQuantity("paint:1", 1)}, [&ended] { ++ended; });
    // One call gives one flight, however many sprites it carries. The empty list accounts for the
    // first of the two, and back() is the flight with both prizes.
    ASSERT_EQ(flights.flights.size(), 2u);
    const LandingFlights::Flight& flight = flights.flights.back();
    EXPECT_EQ(flight.sprites, (std::vector<std::string>{"items/tool/2", "items/paint/1"}));
    EXPECT_EQ(flight.params.size, 200);
    EXPECT_FLOAT_EQ(flight.params.startScale, 0.5f);
    EXPECT_FLOAT_EQ(flight.params.endScale, 0.5f);
    // One start position per sprite, in the order of the viewers.
    ASSERT_EQ(flight.params.originPosition.size(), 2u);
    EXPECT_LT(flight.params.originPosition[0].x, flight.params.originPosition[1].x) << "each from its own viewer";
    EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace bw
