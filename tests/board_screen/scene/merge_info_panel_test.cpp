/*
 * Checks the decisions behind the merge information panel without building a scene: which texts
 * describe an item, which buttons and price a cell offers, and in what order a purchase is
 * settled. The larger tests are tables of cases, each row pairing an input state with the full
 * expected result and a name that is printed on failure. Rows often set several flags at once on
 * purpose, because the order in which the code looks at them is part of what is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board_screen/scene/merge_info_actions.h"
#include "board_screen/scene/merge_info_payment.h"
#include "board_screen/scene/merge_info_texts.h"

namespace bw {
namespace {

using Layout = MergeInfoActions::ActionsLayout;
using Action = MergeInfoActions::ActionType;

// The level is an index from zero, while texts show it one higher: an item at 4 is titled "Level
// 5".
MergeItemPtr anItem(const std::string& name, std::int32_t level) {
    auto item = std::make_shared<MergeItem>();
    item->displayName = name;
    item->level = level;
    return item;
}

// Chest and blocking states take precedence over the merge hint: the opening chest has
// producedOnMerge set, yet its description speaks only of the opening. A bubble is also blocked,
// but gets its own title suffix and text.
TEST(MergeInfoTextsTest, TitlesAndDescriptionsFollowTheItemsState) {
    const MergeItemPtr next = anItem("Hammer", 5);
    LockedChestInfo opening;
    opening.isBeingOpened = true;
    LockedChestInfo closed;
    closed.canBeOpened = true;
    LockedChestInfo waiting;
    waiting.blockedByOtherChest = true;
    struct Case {
        const char* name;
        MergeItemInfo info;
        std::string title, description;
    };
    // Strings are compared exactly, including separators and trailing spaces. The max level
    // sentence is put on a new line only when a text precedes it: "TAP to collect 3" is followed
    // by a line break, while the sentence alone starts without one. The level appears in the title
    // only in the row that sets hasLevel.
    const Case cases[] = {
        {"plain", MergeItemInfo{}, "Hammer", ""},
        {"mergeable at index 4", MergeItemInfo{.hasLevel = true, .producedOnMerge = next}, "Hammer Level 5",
         "MERGE two items to create next level item"},
        {"top level after a line", MergeItemInfo{.canConsume = true, .consumeAmount = 3, .isMaxLevel = true}, "Hammer",
         "TAP to collect 3\nThe item has max level. "},
        {"top level alone", MergeItemInfo{.isMaxLevel = true}, "Hammer", "The item has max level. "},
        {"producer that merges",
         MergeItemInfo{.producedByInteraction = MergeProducedByInteraction::Click, .producedOnMerge = next}, "Hammer",
         "TAP to produce new items. MERGE two items to create next level item"},
        {"in a bubble", MergeItemInfo{.isBlocked = true, .bubbleUnlock = true}, "Hammer (in bubble)",
         "You can destroy the bubble to get this valuable item."},
        {"under a web", MergeItemInfo{.isBlocked = true}, "Hammer (blocked)", ""},
        {"chest opening", MergeItemInfo{.producedOnMerge = next, .lockedChestInfo = opening}, "Hammer (locked)",
         "You can speed up the opening or wait until it ends."},
        {"chest to open", MergeItemInfo{.lockedChestInfo = closed}, "Hammer (locked)",
         "PRESS the button on the right to start opening"},
        {"chest behind another", MergeItemInfo{.producedOnMerge = next, .lockedChestInfo = waiting}, "Hammer",
         "You are opening another chest for FREE now. Open this chest with the help of crystals or wait till the "
         "first chest is ready."},
    };
    for (const Case& c : cases) {
        const MergeInfoTexts texts = MergeInfoTexts::describe(*anItem("Hammer", 4), c.info);
        EXPECT_EQ(texts.title, c.title) << c.name;
        EXPECT_EQ(texts.description, c.description) << c.name;
    }
}

// The end, 61000, is what the countdown check expects back. A videoAmount of zero stands for a
// timer that has no video offer.
TimeConstraintInfo aTimer(std::int32_t price, std::int32_t videoAmount) {
    return TimeConstraintInfo{
        .timeFrom = 1000, .timeTo = 61000, .speedUpPrice = price, .speedUpVideoAmount = videoAmount};
}

// The rows fix an order of precedence: a blocked cell comes before its timer, a chest before a
// sale, and a timer's speed-up before nothing at all. The web row carries a timer priced 5 but
// must show its own unblock price of 45, and the opened chest has a sell price of 3 but offers no
// sale.
TEST(MergeInfoActionsTest, TheFirstMatchingStateChoosesTheLayout) {
    LockedChestInfo closed;
    closed.canBeOpened = true;
    closed.openChestDuration = 3600000;
    LockedChestInfo opening;
    opening.isBeingOpened = true;
    LockedChestInfo waiting;
    waiting.blockedByOtherChest = true;
    LockedChestInfo opened;
    opened.isOpened = true;
    // None in crystals or video means that the button has no action. The shown price is zero when
    // the layout displays none, and also when a speed-up is free.
    struct Case {
        const char* name;
        BlockingLayerType layer;
        std::optional<TimeConstraintInfo> timer;
        MergeItemInfo info;
        MergeInfoActions::Inputs inputs;
        Layout layout;
        Action crystals, video;
        std::int32_t shown;
    };
    // The chest price of 17 shows up only in the row of the chest waiting behind another; the
    // other rows that use these inputs must ignore it.
    const MergeInfoActions::Inputs ready{.videoReady = true, .chestUnlockPrice = 17};
    // A video is offered only when several conditions meet. For a timer priced 8 with a video
    // amount of 2, the video action disappears if no video is ready, if the amount is 0, if the
    // next speed-up is free or if the timer belongs to an opening chest. The free speed-up keeps
    // its crystals action but shows 0 instead of 8. A sale needs a widget that exists and is not
    // flying.
    const Case cases[] = {
        {"video bubble, video ready",
         BlockingLayerType::VideoBubble,
         {},
         MergeItemInfo{.isBlocked = true, .unblockPrice = 12, .bubbleUnlock = true},
         ready,
         Layout::UnlockBubble,
         Action::UnlockBubble,
         Action::UnlockBubbleVideo,
         12},
        {"video bubble, no video",
         BlockingLayerType::VideoBubble,
         {},
         MergeItemInfo{.isBlocked = true, .unblockPrice = 12, .bubbleUnlock = true},
         {},
         Layout::UnlockBubbleNoVideo,
         Action::UnlockBubble,
         Action::None,
         12},
        {"free bubble",
         BlockingLayerType::Bubble,
         {},
         MergeItemInfo{.isBlocked = true, .unblockPrice = 0, .bubbleUnlock = true},
         ready,
         Layout::NoActions,
         Action::None,
         Action::None,
         0},
        {"web", BlockingLayerType::BlockedVisible, aTimer(5, 1), MergeItemInfo{.isBlocked = true, .unblockPrice = 45},
         ready, Layout::UnlockBlockedCell, Action::UnlockBlockedCell, Action::None, 45},
        {"chest to open",
         BlockingLayerType::None,
         {},
         MergeItemInfo{.sellPrice = 3, .lockedChestInfo = closed},
         ready,
         Layout::OpenChest,
         Action::None,
         Action::None,
         0},
        {"chest opening: no video", BlockingLayerType::None, aTimer(8, 2), MergeItemInfo{.lockedChestInfo = opening},
         ready, Layout::SpeedUpCrystalsTimer, Action::SpeedUpCrystals, Action::None, 8},
        {"chest behind another",
         BlockingLayerType::None,
         {},
         MergeItemInfo{.lockedChestInfo = waiting},
         ready,
         Layout::UnlockBlockedCell,
         Action::UnlockChest,
         Action::None,
         17},
        {"opened chest: nothing, no sale",
         BlockingLayerType::None,
         {},
         MergeItemInfo{.sellPrice = 3, .lockedChestInfo = opened},
         ready,
         Layout::NoActions,
         Action::None,
         Action::None,
         0},
        {"timer with a video", BlockingLayerType::None, aTimer(8, 2), MergeItemInfo{}, ready,
         Layout::SpeedUpCrystalsRewarded, Action::SpeedUpCrystals, Action::SpeedUpVideo, 8},
        {"timer, video not ready",
         BlockingLayerType::None,
         aTimer(8, 2),
         MergeItemInfo{},
         {},
         Layout::SpeedUpCrystalsTimer,
         Action::SpeedUpCrystals,
         Action::None,
         8},
        {"timer without video items", BlockingLayerType::None, aTimer(8, 0), MergeItemInfo{}, ready,
         Layout::SpeedUpCrystalsTimer, Action::SpeedUpCrystals, Action::None, 8},
        {"free speed-up", BlockingLayerType::None, aTimer(8, 2), MergeItemInfo{},
         MergeInfoActions::Inputs{.videoReady = true, .nextSpeedUpFree = true}, Layout::SpeedUpCrystalsTimer,
         Action::SpeedUpCrystals, Action::None, 0},
        {"sellable",
         BlockingLayerType::None,
         {},
         MergeItemInfo{.sellPrice = 3},
         ready,
         Layout::SellOnly,
         Action::None,
         Action::None,
         3},
        {"sellable but flying",
         BlockingLayerType::None,
         {},
         MergeItemInfo{.sellPrice = 3},
         MergeInfoActions::Inputs{.widgetFlying = true},
         Layout::NoActions,
         Action::None,
         Action::None,
         0},
        {"sellable without a widget",
         BlockingLayerType::None,
         {},
         MergeItemInfo{.sellPrice = 3},
         MergeInfoActions::Inputs{.hasWidget = false},
         Layout::NoActions,
         Action::None,
         Action::None,
         0},
        {"nothing",
         BlockingLayerType::None,
         {},
         MergeItemInfo{},
         ready,
         Layout::NoActions,
         Action::None,
         Action::None,
         0},
    };
    for (const Case& c : cases) {
        MergeCellContent content(anItem("Box", 0));
        content.blockingLayers = c.layer;
        content.timeConstraintInfo = c.timer;
        const MergeInfoActions actions = MergeInfoActions::choose(content, c.info, c.inputs);
        EXPECT_EQ(actions.layout, c.layout) << c.name;
        // An absent action is read as None, so one column can describe both cases without
        // dereferencing an empty optional.
        EXPECT_EQ(actions.crystalsAction ? actions.crystalsAction->actionType : Action::None, c.crystals) << c.name;
        EXPECT_EQ(actions.videoAction ? actions.videoAction->actionType : Action::None, c.video) << c.name;
        EXPECT_EQ(actions.shownPrice, c.shown) << c.name;
        // The amount to be charged must equal the price on display. A sale has a shown price but
        // no crystals action, which is why this is checked conditionally.
        if (actions.crystalsAction) {
            EXPECT_EQ(actions.crystalsAction->amount, c.shown) << c.name;
        }
    }
}

// The flag does not simply mean that an action exists: a cell with nothing to offer is announced
// too, while a sale or a blocked cell is not.
TEST(MergeInfoActionsTest, SpeedUpsAndChestsAreAnnouncedButSalesAndBlocksAreNot) {
    MergeCellContent content(anItem("Box", 0));
    EXPECT_TRUE(MergeInfoActions::choose(content, MergeItemInfo{}, {}).announced);
    EXPECT_FALSE(MergeInfoActions::choose(content, MergeItemInfo{.sellPrice = 2}, {}).announced);
    EXPECT_FALSE(MergeInfoActions::choose(content, MergeItemInfo{.isBlocked = true, .unblockPrice = 45}, {}).announced);
    content.timeConstraintInfo = aTimer(4, 0);
    const MergeInfoActions speedUp = MergeInfoActions::choose(content, MergeItemInfo{}, {});
    EXPECT_TRUE(speedUp.announced);
    // The countdown takes the timer's end, timeTo, and not the length of 60000 between start and
    // end.
    EXPECT_EQ(speedUp.countdownTo, 61000);
}

TEST(MergeInfoActionsTest, TheDuplicateBoosterIsFreeOnlyWhenAllowedAndGranted) {
    using Duplicate = MergeInfoActions::DuplicateBoosterLayout;
    // The first argument is the gate: while it is false the second makes no difference. Once it is
    // true, the second decides between Free and ForCrystals.
    EXPECT_EQ(MergeInfoActions::duplicateLayout(false, false), Duplicate::Disabled);
    EXPECT_EQ(MergeInfoActions::duplicateLayout(false, true), Duplicate::Disabled);
    EXPECT_EQ(MergeInfoActions::duplicateLayout(true, false), Duplicate::ForCrystals);
    EXPECT_EQ(MergeInfoActions::duplicateLayout(true, true), Duplicate::Free);
}

TEST(MergeInfoActionsTest, PricesFromAHundredOnAreDrawnSmaller) {
    // The limit lies between 99 and 100. Below it no size is returned at all, and from 100 on the
    // size is 30, still the same at 450.
    EXPECT_EQ(MergeInfoActions::priceFontSize(99), std::nullopt);
    EXPECT_EQ(MergeInfoActions::priceFontSize(100), 30);
    EXPECT_EQ(MergeInfoActions::priceFontSize(450), 30);
}

// Whether the effect can apply is settled before any charge, so nobody pays for an item that has
// changed or gone. Each path ends in exactly one of apply or refresh.
TEST(MergeInfoPaymentTest, AnEffectIsChargedOnlyWhenItCanApplyAndARefusedChargeOnlyRefreshes) {
    struct Case {
        const char* name;
        bool canApply;
        std::int32_t amount;
        bool chargeAnswer;
        std::string journal;
    };
    // In the row named "free" the charge would be refused if it were asked for, so reaching apply
    // proves that an amount of 0 skips the charge altogether.
    const Case cases[] = {
        {"paid", true, 11, true, "charge 11, apply"},
        {"charge refused", true, 11, false, "charge 11, refresh"},
        {"time invalid or content changed", false, 11, true, "refresh"},
        {"free", true, 0, false, "apply"},
        {"free but gone", false, 0, true, "refresh"},
    };
    for (const Case& c : cases) {
        std::string journal;
        // Joins the calls in the order they happen: "charge 11" followed by "apply" becomes
        // "charge 11, apply". One string thus checks both which callbacks ran and their sequence.
        const auto note = [&journal](const std::string& line) { journal += journal.empty() ? line : ", " + line; };
        const bool applied = MergeInfoPayment::settle(
            c.canApply, c.amount,
            [&](std::int32_t amount) {
                note("charge " + std::to_string(amount));
                return c.chargeAnswer;
            },
            [&] { note("apply"); }, [&] { note("refresh"); });
        EXPECT_EQ(journal, c.journal) << c.name;
        // The return value must be true exactly when the effect was applied, so a refused charge,
        // which ends in "refresh", has to return false.
        EXPECT_EQ(applied, journal.ends_with("apply")) << c.name;
    }
}

}  // namespace
}  // namespace bw
