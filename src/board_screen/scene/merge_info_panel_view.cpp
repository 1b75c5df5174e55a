/*
 * Chooses the title and description of the info strip and translates the fixed texts and item
 * names. The public setters all go through show(), which replaces both texts together and skips a
 * label that is not set.
 */
#include "board_screen/scene/merge_info_panel_view.h"

#include <fmt/format.h>

#include "core/translation/translation.h"

namespace bw {

namespace {

std::string describe(const MergeItem& item, const MergeItemInfo& itemInfo) {
    // The first match wins, so a blocked producer is described as blocked and not as something to
    // tap.
    if (itemInfo.isBlocked) return Translation::_("Merge an equal item onto it to free it");
    if (itemInfo.producedByInteraction != MergeProducedByInteraction::None) return Translation::_("Tap to produce");
    if (itemInfo.canConsume) return Translation::_("Tap to collect");
    // Item levels count from 0, so level 0 is shown as 1.
    if (itemInfo.hasLevel) return fmt::format("{} {}", Translation::_("Level"), item.level + 1);
    return "";
}

}  // namespace

void MergeInfoPanelView::init(MergeInputHandler& /*inputHandler*/) {
    setDescriptionHowToPlay();
}

void MergeInfoPanelView::setDescriptionHowToPlay() {
    show(Translation::_(HOW_TO_PLAY_TITLE), Translation::_(HOW_TO_PLAY));
}

void MergeInfoPanelView::setDescriptionUndo() {
    show(Translation::_(HOW_TO_PLAY_TITLE), Translation::_(UNDO));
}

void MergeInfoPanelView::setItemDescription(const MergeItem& item, const MergeItemInfo& itemInfo) {
    show(Translation::_(item.displayName), describe(item, itemInfo));
}

void MergeInfoPanelView::updateAvailableActions(const MergeCellContent& content, const MergeItemInfo& itemInfo) {
    // A cell without an item leaves the current text standing.
    if (content.item) setItemDescription(*content.item, itemInfo);
}

void MergeInfoPanelView::show(const std::string& titleText, const std::string& descriptionText) {
    if (title) title->setText(titleText);
    if (description) description->setText(descriptionText);
}

}  // namespace bw
