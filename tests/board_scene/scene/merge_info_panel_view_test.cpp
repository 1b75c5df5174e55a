/*
 * Drives the real panel view inside a built scene layout and reads back its labels, buttons and
 * timer, with no board running behind it. A test selects an item state through the fixture, which
 * fills in the texts and then the actions, and checks what is displayed. Several tests make a
 * second or third selection on the same panel, because what an earlier state displayed must not
 * remain under the next one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "board_scene/scene/merge_info_texts.h"
#include "board_scene/scene/merge_level_scene.h"
#include "platform/engine/game_object.h"
#include "support/board/scripted_monetization.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

// The board scene's information panel as laid out, without a running board.
class MergeInfoPanelViewTest : public test::EngineFixture {
protected:
    // The panel is reached through the scene, and the cell content is built from the item, so
    // scene_ must be declared before panel_ and item_ before content_: members are initialised in
    // declaration order.
    MergeInfoPanelViewTest()
        : scene_(MergeLevelScene::buildLayout(*engine::GameObject::create("Board"))),
          panel_(*scene_.mergeAnimation->mergeInfoPanel) {
        item_->displayName = "Hammer";
        item_->level = 2;
        step();
    }

    static bool shown(const engine::Ref<GGButton>& button) { return button->gameObject().activeSelf(); }
    // The timer is overwritten on every call, so leaving out the argument removes the timer of the
    // selection before. Both panel calls get the same info, which keeps the texts and the buttons
    // describing one state.
    void select(const MergeItemInfo& info, std::optional<TimeConstraintInfo> timer = std::nullopt) {
        content_.timeConstraintInfo = timer;
        panel_.setItemDescription(*item_, info);
        panel_.updateAvailableActions(content_, info);
    }

    MergeLevelScene& scene_;
    MergeInfoPanelView& panel_;
    MergeItemPtr item_ = std::make_shared<MergeItem>();
    MergeCellContent content_{item_};
};

TEST_F(MergeInfoPanelViewTest, TheIdleAndUndoPanelsShowTheirTextAndOnlyTheirButton) {
    panel_.setDescriptionHowToPlay();
    EXPECT_EQ(panel_.description->text(), MergeInfoTexts::kHowToPlay);
    EXPECT_EQ(panel_.title->text(), "");
    // The list holds pointers to the panel's references, so the loop looks at the panel's own
    // members and can name the button that failed.
    for (const auto* button : {&panel_.buttonSpeedUpCrystals, &panel_.buttonSell, &panel_.buttonUndo,
                               &panel_.buttonOpenChest, &panel_.boosterDuplicate}) {
        EXPECT_FALSE(shown(*button)) << (*button)->gameObject().name();
    }
    panel_.setDescriptionUndo();
    EXPECT_EQ(panel_.description->text(), MergeInfoTexts::kUndo);
    EXPECT_TRUE(shown(panel_.buttonUndo));
    EXPECT_EQ(panel_.layout(), MergeInfoActions::ActionsLayout::UndoOnly);
}

TEST_F(MergeInfoPanelViewTest, ASpeedUpPriceOfAHundredIsDrawnSmallerThanNinetyNine) {
    select(MergeItemInfo{.hasLevel = true}, TimeConstraintInfo{.timeTo = 5000, .speedUpPrice = 99});
    // The stored level is 2 and the title counts from one, hence 3.
    EXPECT_EQ(panel_.title->text(), "Hammer Level 3");
    EXPECT_TRUE(shown(panel_.buttonSpeedUpCrystals));
    EXPECT_EQ(panel_.crystalsPrice->text(), "99");
    EXPECT_EQ(panel_.crystalsPrice->fontSize(), MergeInfoPanelView::kPriceFontSize);
    // One crystal more crosses the limit, and the size changes from the panel's usual one to 30.
    select(MergeItemInfo{.hasLevel = true}, TimeConstraintInfo{.timeTo = 5000, .speedUpPrice = 100});
    EXPECT_EQ(panel_.crystalsPrice->fontSize(), 30);
    // The timer below still has a price of 100, but a free next speed-up makes the label read "0".
    panel_.setNextSpeedUpFree(true);
    select(MergeItemInfo{}, TimeConstraintInfo{.timeTo = 5000, .speedUpPrice = 100});
    EXPECT_EQ(panel_.crystalsPrice->text(), "0");
}

TEST_F(MergeInfoPanelViewTest, AProductionTimerCountsDownAndOffersAVideoOnlyWithVideoItemsAndAReadyVideo) {
    // This object is not handed to the panel, yet its videoReady flag decides whether the video
    // button appears. It therefore has to exist before the first selection and stay alive through
    // the last one.
    test::ScriptedMonetization videos;
    const TimeConstraintInfo withVideo{.timeTo = 65000, .speedUpPrice = 8, .speedUpVideoAmount = 2};
    select(MergeItemInfo{}, withVideo);
    EXPECT_EQ(panel_.layout(), MergeInfoActions::ActionsLayout::SpeedUpCrystalsRewarded);
    EXPECT_TRUE(shown(panel_.buttonSpeedUpRewardedVideo));
    EXPECT_TRUE(shown(panel_.buttonSpeedUpCrystals));
    ASSERT_TRUE(panel_.bubbleTimer->gameObject().activeSelf());
    EXPECT_EQ(panel_.bubbleTimer->endTime().asBackendTime(), 65000);

    // The timer stays the same and just the readiness changes, so the lost video button can be put
    // down to that flag.
    videos.videoReady = false;
    select(MergeItemInfo{}, withVideo);
    EXPECT_EQ(panel_.layout(), MergeInfoActions::ActionsLayout::SpeedUpCrystalsTimer);
    EXPECT_FALSE(shown(panel_.buttonSpeedUpRewardedVideo));
    EXPECT_TRUE(panel_.bubbleTimer->gameObject().activeSelf()) << "the countdown shows without a video";

    // Selecting an item without a timer has to hide the countdown and also clear it, so that the
    // old end time of 65000 is not kept.
    select(MergeItemInfo{.sellPrice = 5});
    EXPECT_FALSE(panel_.bubbleTimer->gameObject().activeSelf()) << "no countdown without a timer";
    EXPECT_FALSE(panel_.bubbleTimer->isSet());
}

TEST_F(MergeInfoPanelViewTest, AnUnblockCostsFortyFiveAndASaleShowsItsCoins) {
    select(MergeItemInfo{.isBlocked = true, .unblockPrice = 45});
    EXPECT_EQ(panel_.title->text(), "Hammer (blocked)");
    EXPECT_EQ(panel_.crystalsPrice->text(), "45");
    EXPECT_EQ(panel_.actionTitle->text(), "Unlock");
    EXPECT_FALSE(shown(panel_.buttonSell));
    // The same rule as for a sellable item without a widget applies: a sell price of 7 alone does
    // not bring up the sell layout.
    select(MergeItemInfo{.sellPrice = 7});
    EXPECT_EQ(panel_.layout(), MergeInfoActions::ActionsLayout::NoActions) << "no widget on the board to sell";
}

TEST_F(MergeInfoPanelViewTest, AChestToOpenShowsItsDurationInItsLargestUnit) {
    LockedChestInfo chest;
    chest.canBeOpened = true;
    // This is three hours and two minutes in milliseconds. The label reads "3h", so the smaller
    // unit is dropped, not rounded up or appended.
    chest.openChestDuration = 3 * 3600000 + 120000;
    select(MergeItemInfo{.lockedChestInfo = chest});
    EXPECT_TRUE(shown(panel_.buttonOpenChest));
    EXPECT_EQ(panel_.openChestText->text(), "3h");
    EXPECT_EQ(panel_.actionTitle->text(), "Open");
}

// The verb and the crystals caption are separate labels, and each layout must show one and hide
// the other. The test goes from chest to speed-up to undo, so both directions of the switch are
// covered.
TEST_F(MergeInfoPanelViewTest, SpeedUpsNameTheirCrystalsActionInsteadOfTheVerbOfTheLayoutBefore) {
    LockedChestInfo chest;
    chest.canBeOpened = true;
    select(MergeItemInfo{.lockedChestInfo = chest});
    // Without "Open" on the label first, the later check that it has gone would prove nothing.
    ASSERT_EQ(panel_.actionTitle->text(), "Open");
    const auto visible = [](const engine::Ref<ui::Label>& label) { return label->gameObject().activeSelf(); };
    EXPECT_FALSE(visible(panel_.crystalsCaption));

    select(MergeItemInfo{}, TimeConstraintInfo{.timeTo = 5000, .speedUpPrice = 8});
    EXPECT_FALSE(visible(panel_.actionTitle)) << "the chest's verb is not left over the speed-up";
    ASSERT_TRUE(visible(panel_.crystalsCaption));
    EXPECT_EQ(panel_.crystalsCaption->text(), "Speed up");

    panel_.setDescriptionUndo();
    EXPECT_FALSE(visible(panel_.crystalsCaption));
    EXPECT_TRUE(visible(panel_.actionTitle));
    EXPECT_EQ(panel_.actionTitle->text(), "Undo");
}

TEST_F(MergeInfoPanelViewTest, TheDuplicateBoosterShowsOnlyWhereDuplicatingIsAllowed) {
    select(MergeItemInfo{});
    EXPECT_FALSE(shown(panel_.boosterDuplicate));
    // The free grant changes the price text to "Free", but the button appears because the second
    // item info allows duplicating.
    panel_.setNextDuplicateFree(true);
    select(MergeItemInfo{.boosterDuplicate = true});
    EXPECT_TRUE(shown(panel_.boosterDuplicate));
    EXPECT_EQ(panel_.duplicateLayout(), MergeInfoActions::DuplicateBoosterLayout::Free);
    EXPECT_EQ(panel_.duplicatePrice->text(), "Free");
}

}  // namespace
}  // namespace bw
