/*
 * Checks the rules behind the board's information panel without building a scene: an item's state
 * goes in, and texts, a button layout with its actions and prices, or the outcome of a payment
 * comes out. The larger tests run a table of named cases through one call and add the case name to
 * each failure. Table entries use designated initialisers, so a state names just the fields that
 * matter and the rest keep their defaults. Cases that set several fields at once pin which state
 * wins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board_scene/scene/merge_info_actions.h"
#include "board_scene/scene/merge_info_payment.h"
#include "board_scene/scene/merge_info_texts.h"

namespace bw {
namespace {

using Layout = MergeInfoActions::ActionsLayout;
using Action = MergeInfoActions::ActionType;

// The level is stored counting from zero: an item made here with level 4 is titled "Hammer Level
// 5" when its level is shown.
MergeItemPtr anItem(const std::string& name, std::int32_t level) {
    auto item = std::make_shared<MergeItem>();
    item->displayName = name;
    item->level = level;
    return item;
}

// An opening chest and a waiting chest both have producedOnMerge set, yet neither description
// contains the merge hint. This pins that the chest's text replaces the usual lines instead of
// being added to them.
TEST(MergeInfoTextsTest, TitlesAndDescriptionsFollowTheItemsState) {
    // The texts do not mention this item; its presence is what brings in the merge hint. The 5 in
    // the expected title is the inspected item's own 4 plus one, not this item's level.
    const MergeItemPtr next = anItem("Hammer", 5);
    LockedChestInfo opening;
    opening.isBeingOpened = true;
    LockedChestInfo closed;
    closed.canBeOpened = true;
    // A chest waiting behind another keeps the bare name as its title, while the opening and the
    // closed chest get the "(locked)" suffix.
    LockedChestInfo waiting;
    waiting.blockedByOtherChest = true;
    struct Case {
        const char* name;
        MergeItemInfo info;
        std::string title, description;
    };
    // Strings are compared exactly, spaces and line breaks included. The collect line is followed
    // by a newline before the maximum-level line, while the producer line runs on into the merge
    // hint after ". ". The maximum-level text keeps its trailing space even when it stands alone.
    const Case cases[] = {
        {.name = "plain", .info = MergeItemInfo{}, .title = "Hammer", .description = ""},
        {.name = "mergeable at index 4",
         .info = MergeItemInfo{.hasLevel = true, .producedOnMerge = next},
         .title = "Hammer Level 5",
         .description = "MERGE two items to create next level item"},
        {.name = "top level after a line",
         .info = MergeItemInfo{.canConsume = true, .consumeAmount = 3, .isMaxLevel = true},
         .title = "Hammer",
         .description = "TAP to collect 3\nThe item has max level. "},
        {.name = "top level alone",
         .info = MergeItemInfo{.isMaxLevel = true},
         .title = "Hammer",
         .description = "The item has max level. "},
        {.name = "producer that merges",
         .info = MergeItemInfo{.producedByInteraction = MergeProducedByInteraction::Click, .producedOnMerge = next},
         .title = "Hammer",
         .description = "TAP to produce new items. MERGE two items to create next level item"},
        {.name = "in a bubble",
         .info = MergeItemInfo{.isBlocked = true, .bubbleUnlock = true},
         .title = "Hammer (in bubble)",
         .description = "You can destroy the bubble to get this valuable item."},
        {.name = "under a web",
         .info = MergeItemInfo{.isBlocked = true},
         .title = "Hammer (blocked)",
         .description = ""},
        {.name = "chest opening",
         .info = MergeItemInfo{.producedOnMerge = next, .lockedChestInfo = opening},
         .title = "Hammer (locked)",
         .description = "You can speed up the opening or wait until it ends."},
        {.name = "chest to open",
         .info = MergeItemInfo{.lockedChestInfo = closed},
         .title = "Hammer (locked)",
         .description = "PRESS the button on the right to start opening"},
        {.name = "chest behind another",
         .info = MergeItemInfo{.producedOnMerge = next, .lockedChestInfo = waiting},
         .title = "Hammer",
         .description =
             "You are opening another chest for FREE now. Open this chest with the help of crystals or wait till the "
             "first chest is ready."},
    };
    for (const Case& c : cases) {
        // The same level 4 item is used throughout, so the number in a title depends on hasLevel:
        // the one case that sets it reads "Hammer Level 5", and the others show no level.
        const MergeInfoTexts texts = MergeInfoTexts::describe(*anItem("Hammer", 4), c.info);
        EXPECT_EQ(texts.title, c.title) << c.name;
        EXPECT_EQ(texts.description, c.description) << c.name;
    }
}

// The window runs from 1000 to 61000, so it is 60000 long. Because it does not start at zero, a
// test can tell the end time from the duration. A videoAmount of 0 describes a timer that a video
// cannot shorten, so no video is offered for it even when one is ready.
TimeConstraintInfo aTimer(std::int32_t price, std::int32_t videoAmount) {
    return TimeConstraintInfo{
        .timeFrom = 1000, .timeTo = 61000, .speedUpPrice = price, .speedUpVideoAmount = videoAmount};
}

// Several cases carry fields for two layouts to fix the order of the checks. The web also has a
// timer, but its unblock price of 45 wins over the speed-up price of 5. The closed and the opened
// chest both have a sell price of 3, and neither is offered for sale.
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
    // In crystals and video, None stands for an absent action. The shown field is the price the
    // panel displays; where a crystals action exists it must also be that action's amount. A sale
    // shows a price without having a crystals action.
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
    // The widget fields keep their defaults here, and the "sellable" case relies on those defaults
    // permitting a sale. The 17 is the price of opening a waiting chest; no other case expects it,
    // so a mix-up with the item's own prices would show.
    const MergeInfoActions::Inputs ready{.videoReady = true, .chestUnlockPrice = 17};
    // Some results are easy to break. A bubble with an unblock price of 0 gets no button at all,
    // whereas a free speed-up keeps its crystals button at price 0 and drops the video. A chest
    // that is being opened gets no video either, although its timer has a video amount of 2 and a
    // video is ready. The waiting chest shares the layout of a blocked cell but must carry the
    // action UnlockChest, so handlers cannot rely on the layout alone.
    const Case cases[] = {
        {.name = "video bubble, video ready",
         .layer = BlockingLayerType::VideoBubble,
         .timer = {},
         .info = MergeItemInfo{.isBlocked = true, .unblockPrice = 12, .bubbleUnlock = true},
         .inputs = ready,
         .layout = Layout::UnlockBubble,
         .crystals = Action::UnlockBubble,
         .video = Action::UnlockBubbleVideo,
         .shown = 12},
        {.name = "video bubble, no video",
         .layer = BlockingLayerType::VideoBubble,
         .timer = {},
         .info = MergeItemInfo{.isBlocked = true, .unblockPrice = 12, .bubbleUnlock = true},
         .inputs = {},
         .layout = Layout::UnlockBubbleNoVideo,
         .crystals = Action::UnlockBubble,
         .video = Action::None,
         .shown = 12},
        {.name = "free bubble",
         .layer = BlockingLayerType::Bubble,
         .timer = {},
         .info = MergeItemInfo{.isBlocked = true, .unblockPrice = 0, .bubbleUnlock = true},
         .inputs = ready,
         .layout = Layout::NoActions,
         .crystals = Action::None,
         .video = Action::None,
         .shown = 0},
        {.name = "web",
         .layer = BlockingLayerType::BlockedVisible,
         .timer = aTimer(5, 1),
         .info = MergeItemInfo{.isBlocked = true, .unblockPrice = 45},
         .inputs = ready,
         .layout = Layout::UnlockBlockedCell,
         .crystals = Action::UnlockBlockedCell,
         .video = Action::None,
         .shown = 45},
        {.name = "chest to open",
         .layer = BlockingLayerType::None,
         .timer = {},
         .info = MergeItemInfo{.sellPrice = 3, .lockedChestInfo = closed},
         .inputs = ready,
         .layout = Layout::OpenChest,
         .crystals = Action::None,
         .video = Action::None,
         .shown = 0},
        {.name = "chest opening: no video",
         .layer = BlockingLayerType::None,
         .timer = aTimer(8, 2),
         .info = MergeItemInfo{.lockedChestInfo = opening},
         .inputs = ready,
         .layout = Layout::SpeedUpCrystalsTimer,
         .crystals = Action::SpeedUpCrystals,
         .video = Action::None,
         .shown = 8},
        {.name = "chest behind another",
         .layer = BlockingLayerType::None,
         .timer = {},
         .info = MergeItemInfo{.lockedChestInfo = waiting},
         .inputs = ready,
         .layout = Layout::UnlockBlockedCell,
         .crystals = Action::UnlockChest,
         .video = Action::None,
         .shown = 17},
        {.name = "opened chest: nothing, no sale",
         .layer = BlockingLayerType::None,
         .timer = {},
         .info = MergeItemInfo{.sellPrice = 3, .lockedChestInfo = opened},
         .inputs = ready,
         .layout = Layout::NoActions,
         .crystals = Action::None,
         .video = Action::None,
         .shown = 0},
        {.name = "timer with a video",
         .layer = BlockingLayerType::None,
         .timer = aTimer(8, 2),
         .info = MergeItemInfo{},
         .inputs = ready,
         .layout = Layout::SpeedUpCrystalsRewarded,
         .crystals = Action::SpeedUpCrystals,
         .video = Action::SpeedUpVideo,
         .shown = 8},
        {.name = "timer, video not ready",
         .layer = BlockingLayerType::None,
         .timer = aTimer(8, 2),
         .info = MergeItemInfo{},
         .inputs = {},
         .layout = Layout::SpeedUpCrystalsTimer,
         .crystals = Action::SpeedUpCrystals,
         .video = Action::None,
         .shown = 8},
        {.name = "timer without video items",
         .layer = BlockingLayerType::None,
         .timer = aTimer(8, 0),
         .info = MergeItemInfo{},
         .inputs = ready,
         .layout = Layout::SpeedUpCrystalsTimer,
         .crystals = Action::SpeedUpCrystals,
         .video = Action::None,
         .shown = 8},
        {.name = "free speed-up",
         .layer = BlockingLayerType::None,
         .timer = aTimer(8, 2),
         .info = MergeItemInfo{},
         .inputs = MergeInfoActions::Inputs{.videoReady = true, .nextSpeedUpFree = true},
         .layout = Layout::SpeedUpCrystalsTimer,
         .crystals = Action::SpeedUpCrystals,
         .video = Action::None,
         .shown = 0},
        {.name = "sellable",
         .layer = BlockingLayerType::None,
         .timer = {},
         .info = MergeItemInfo{.sellPrice = 3},
         .inputs = ready,
         .layout = Layout::SellOnly,
         .crystals = Action::None,
         .video = Action::None,
         .shown = 3},
        {.name = "sellable but flying",
         .layer = BlockingLayerType::None,
         .timer = {},
         .info = MergeItemInfo{.sellPrice = 3},
         .inputs = MergeInfoActions::Inputs{.widgetFlying = true},
         .layout = Layout::NoActions,
         .crystals = Action::None,
         .video = Action::None,
         .shown = 0},
        {.name = "sellable without a widget",
         .layer = BlockingLayerType::None,
         .timer = {},
         .info = MergeItemInfo{.sellPrice = 3},
         .inputs = MergeInfoActions::Inputs{.hasWidget = false},
         .layout = Layout::NoActions,
         .crystals = Action::None,
         .video = Action::None,
         .shown = 0},
        {.name = "nothing",
         .layer = BlockingLayerType::None,
         .timer = {},
         .info = MergeItemInfo{},
         .inputs = ready,
         .layout = Layout::NoActions,
         .crystals = Action::None,
         .video = Action::None,
         .shown = 0},
    };
    for (const Case& c : cases) {
        // A new content for each case keeps the layer and timer of one case from reaching the
        // next.
        MergeCellContent content(anItem("Box", 0));
        content.blockingLayers = c.layer;
        content.timeConstraintInfo = c.timer;
        const MergeInfoActions actions = MergeInfoActions::choose(content, c.info, c.inputs);
        EXPECT_EQ(actions.layout, c.layout) << c.name;
        // An absent action is mapped to None, which lets one comparison cover both the cases with
        // a button and those without.
        EXPECT_EQ(actions.crystalsAction ? actions.crystalsAction->actionType : Action::None, c.crystals) << c.name;
        EXPECT_EQ(actions.videoAction ? actions.videoAction->actionType : Action::None, c.video) << c.name;
        EXPECT_EQ(actions.shownPrice, c.shown) << c.name;
        // The amount to be charged has to match the price on display. For the free speed-up both
        // must be 0, although the timer's own price is 8. The guard is needed because layouts such
        // as SellOnly have no crystals action to read.
        if (actions.crystalsAction) {
            EXPECT_EQ(actions.crystalsAction->amount, c.shown) << c.name;
        }
    }
}

// The first three calls share a content without a timer, so the result depends on the item info
// alone. An item with no actions at all is announced as well, while the sale and the blocked cell
// are not.
TEST(MergeInfoActionsTest, SpeedUpsAndChestsAreAnnouncedButSalesAndBlocksAreNot) {
    MergeCellContent content(anItem("Box", 0));
    EXPECT_TRUE(MergeInfoActions::choose(content, MergeItemInfo{}, {}).announced);
    EXPECT_FALSE(MergeInfoActions::choose(content, MergeItemInfo{.sellPrice = 2}, {}).announced);
    EXPECT_FALSE(MergeInfoActions::choose(content, MergeItemInfo{.isBlocked = true, .unblockPrice = 45}, {}).announced);
    // The timer has to come after the calls above: with it, the same empty item info selects a
    // speed-up instead of no actions.
    content.timeConstraintInfo = aTimer(4, 0);
    const MergeInfoActions speedUp = MergeInfoActions::choose(content, MergeItemInfo{}, {});
    EXPECT_TRUE(speedUp.announced);
    // The countdown target is the timer's end, 61000, and not its length of 60000.
    EXPECT_EQ(speedUp.countdownTo, 61000);
}

// The first argument says whether duplicating is allowed and outranks the second, which says
// whether the next one is free. A granted free duplicate therefore stays disabled for an item that
// cannot be duplicated.
TEST(MergeInfoActionsTest, TheDuplicateBoosterIsFreeOnlyWhenAllowedAndGranted) {
    using Duplicate = MergeInfoActions::DuplicateBoosterLayout;
    EXPECT_EQ(MergeInfoActions::duplicateLayout(false, false), Duplicate::Disabled);
    EXPECT_EQ(MergeInfoActions::duplicateLayout(false, true), Duplicate::Disabled);
    EXPECT_EQ(MergeInfoActions::duplicateLayout(true, false), Duplicate::ForCrystals);
    EXPECT_EQ(MergeInfoActions::duplicateLayout(true, true), Duplicate::Free);
}

TEST(MergeInfoActionsTest, PricesFromAHundredOnAreDrawnSmaller) {
    // The limit lies between 99 and 100. An empty result means that no special size is asked for,
    // so the caller must have a usual size to fall back on.
    EXPECT_EQ(MergeInfoActions::priceFontSize(99), std::nullopt);
    EXPECT_EQ(MergeInfoActions::priceFontSize(100), 30);
    EXPECT_EQ(MergeInfoActions::priceFontSize(450), 30);
}

// Each callback writes its name into a journal, so one string checks which steps ran, in what
// order and with what amount. Charging has to come before applying: a refused charge must leave
// the effect undone, and the panel is then refreshed instead.
TEST(MergeInfoPaymentTest, AnEffectIsChargedOnlyWhenItCanApplyAndARefusedChargeOnlyRefreshes) {
    struct Case {
        const char* name;
        bool canApply;
        std::int32_t amount;
        bool chargeAnswer;
        std::string journal;
    };
    // In the "free" case the charge would answer false, yet the effect is applied. That shows an
    // amount of 0 skips the charge altogether instead of charging nothing. When the effect cannot
    // apply, the journal holds just "refresh", so no crystals are taken for content that has
    // changed.
    const Case cases[] = {
        {.name = "paid", .canApply = true, .amount = 11, .chargeAnswer = true, .journal = "charge 11, apply"},
        {.name = "charge refused",
         .canApply = true,
         .amount = 11,
         .chargeAnswer = false,
         .journal = "charge 11, refresh"},
        {.name = "time invalid or content changed",
         .canApply = false,
         .amount = 11,
         .chargeAnswer = true,
         .journal = "refresh"},
        {.name = "free", .canApply = true, .amount = 0, .chargeAnswer = false, .journal = "apply"},
        {.name = "free but gone", .canApply = false, .amount = 0, .chargeAnswer = true, .journal = "refresh"},
    };
    for (const Case& c : cases) {
        std::string journal;
        // Steps are joined with ", " but the first gets no separator, so charging 11 and then
        // applying gives "charge 11, apply".
        const auto note = [&journal](const std::string& line) { journal += journal.empty() ? line : ", " + line; };
        const bool applied = MergeInfoPayment::settle(
            c.canApply, c.amount,
            [&](std::int32_t amount) {
                note("charge " + std::to_string(amount));
                return c.chargeAnswer;
            },
            [&] { note("apply"); }, [&] { note("refresh"); });
        EXPECT_EQ(journal, c.journal) << c.name;
        // The return value must tell whether the effect took place. It is true for "charge 11,
        // apply" and for "apply", and false whenever the journal ends with "refresh".
        EXPECT_EQ(applied, journal.ends_with("apply")) << c.name;
    }
}

}  // namespace
}  // namespace bw
