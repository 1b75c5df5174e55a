/*
 * Decides which actions the information panel offers for a content, as plain data that the panel
 * later paints and charges from. choose() tests the states in a fixed order, blocked items, then
 * chests, timers and finally a sale, and the first that applies settles the result. Small builders
 * fill in the crystals action, and the branches add title, countdown, video and the announced
 * flag.
 */
#include "board_scene/scene/merge_info_actions.h"

#include "core/translation/translation.h"

namespace bw {

namespace {

// The layout stays at its default of NoActions; the flag only decides whether that outcome is
// announced.
MergeInfoActions noActions(bool announced) {
    MergeInfoActions actions;
    actions.announced = announced;
    return actions;
}

// The price goes into both the action and shownPrice, so the button shows the amount that will be
// charged.
MergeInfoActions crystalsLayout(MergeInfoActions::ActionsLayout layout, MergeInfoActions::ActionType type,
                                std::int32_t price) {
    MergeInfoActions actions;
    actions.layout = layout;
    actions.crystalsAction = MergeInfoActions::ButtonAction{type, price};
    actions.shownPrice = price;
    return actions;
}

MergeInfoActions bubble(const MergeCellContent& content, const MergeItemInfo& info,
                        const MergeInfoActions::Inputs& inputs) {
    using Layout = MergeInfoActions::ActionsLayout;
    // Both bubble kinds can be bought out with crystals; only the video kind can also be freed by
    // a video. Other blocking layers, or a price of 0 or less, offer nothing.
    const bool videoBubble = content.blockingLayers == BlockingLayerType::VideoBubble;
    if ((content.blockingLayers != BlockingLayerType::Bubble && !videoBubble) || info.unblockPrice <= 0) {
        return noActions(false);
    }
    MergeInfoActions actions =
        crystalsLayout(Layout::UnlockBubbleNoVideo, MergeInfoActions::ActionType::UnlockBubble, info.unblockPrice);
    actions.countdownTo = info.bubbleExpireTime;
    actions.countdownStopped = content.tag == MergeCellContentTag::BubblePause;
    // The video is added beside the crystals action, which stays, so both buttons show.
    if (videoBubble && inputs.videoReady) {
        actions.videoAction = MergeInfoActions::ButtonAction{MergeInfoActions::ActionType::UnlockBubbleVideo, 1};
        actions.layout = Layout::UnlockBubble;
    }
    return actions;
}

MergeInfoActions unblock(const MergeItemInfo& info) {
    // A price of 0 or less means the cell cannot be bought free, not that it costs nothing.
    if (info.unblockPrice <= 0) return noActions(false);
    MergeInfoActions actions = crystalsLayout(MergeInfoActions::ActionsLayout::UnlockBlockedCell,
                                              MergeInfoActions::ActionType::UnlockBlockedCell, info.unblockPrice);
    actions.actionTitle = Translation::_("Unlock");
    return actions;
}

}  // namespace

MergeInfoActions MergeInfoActions::speedUp(const MergeCellContent& content, const Inputs& inputs, bool videoAllowed) {
    const std::optional<TimeConstraintInfo>& timer = content.timeConstraintInfo;
    if (!timer) return noActions(true);
    // With a timer price of 12 the action costs 12, or 0 when the next speed-up is free. A free
    // speed-up also rules out the video offer below.
    MergeInfoActions actions = crystalsLayout(ActionsLayout::SpeedUpCrystalsTimer, ActionType::SpeedUpCrystals,
                                              inputs.nextSpeedUpFree ? 0 : timer->speedUpPrice);
    actions.countdownTo = timer->timeTo;
    actions.announced = true;
    if (!inputs.nextSpeedUpFree && videoAllowed && inputs.videoReady && timer->speedUpVideoAmount >= 1) {
        actions.videoAction = ButtonAction{ActionType::SpeedUpVideo, timer->speedUpVideoAmount};
        actions.layout = ActionsLayout::SpeedUpCrystalsRewarded;
    }
    return actions;
}

MergeInfoActions MergeInfoActions::choose(const MergeCellContent& content, const MergeItemInfo& info,
                                          const Inputs& inputs) {
    // Comes before the chest and timer tests, so a blocked chest offers only its unlocking.
    if (info.isBlocked) return info.bubbleUnlock ? bubble(content, info, inputs) : unblock(info);
    if (const std::optional<LockedChestInfo>& chest = info.lockedChestInfo) {
        if (chest->canBeOpened) {
            MergeInfoActions actions = noActions(true);
            actions.layout = ActionsLayout::OpenChest;
            actions.actionTitle = Translation::_("Open");
            actions.openDuration = chest->openChestDuration;
            return actions;
        }
        // A chest being opened passes false here and so never offers a video.
        if (chest->isBeingOpened) return speedUp(content, inputs, false);
        // Another chest holds the opening, so this one is offered for crystals at the price worked
        // out by the caller.
        if (chest->blockedByOtherChest && !chest->isOpened) {
            MergeInfoActions actions =
                crystalsLayout(ActionsLayout::UnlockBlockedCell, ActionType::UnlockChest, inputs.chestUnlockPrice);
            actions.actionTitle = Translation::_("Unlock");
            actions.announced = true;
            return actions;
        }
        // Any other chest state ends here, so a chest never reaches the timer or sale tests below.
        return noActions(true);
    }
    if (content.timeConstraintInfo) return speedUp(content, inputs, true);
    // A sale needs a positive price and a widget that is on the board and not in flight. This
    // layout leaves announced false.
    if (info.sellPrice > 0 && inputs.hasWidget && !inputs.widgetFlying) {
        MergeInfoActions actions;
        actions.layout = ActionsLayout::SellOnly;
        actions.shownPrice = info.sellPrice;
        actions.actionTitle = Translation::_("Sell");
        return actions;
    }
    return noActions(true);
}

// Disabled wins over free: a free duplicate is not offered for an item that does not allow one.
MergeInfoActions::DuplicateBoosterLayout MergeInfoActions::duplicateLayout(bool allowed, bool nextDuplicateFree) {
    if (!allowed) return DuplicateBoosterLayout::Disabled;
    return nextDuplicateFree ? DuplicateBoosterLayout::Free : DuplicateBoosterLayout::ForCrystals;
}

// A price of 99 keeps the normal size, while 100 already gets the smaller one.
std::optional<int> MergeInfoActions::priceFontSize(std::int32_t price) {
    if (price >= kLargePrice) return kLargePriceFontSize;
    return std::nullopt;
}

}  // namespace bw
