/*
 * Builds the panel's title and description in one pass over the item's flags. Sentences gather in
 * a list, while a closing remark is kept apart as a tail. The chest step has to come last, because
 * it can discard what earlier steps gathered.
 */
#include "board_scene/scene/merge_info_texts.h"

#include <fmt/format.h>

#include <vector>

#include "core/translation/translation.h"

namespace bw {

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // No lines give an empty string, which describe relies on to tell whether the tail stands
        // alone.
        if (!text.empty()) text += ' ';
        text += line;
    }
    return text;
}

void appendState(std::string& title, const char* state) {
    title += ' ';
    title += Translation::_(state);
}

}  // namespace

MergeInfoTexts MergeInfoTexts::describe(const MergeItem& item, const MergeItemInfo& info) {
    MergeInfoTexts texts;
    texts.title = Translation::_(item.displayName);
    // The level is shown one higher than stored: 2 reads as "Level 3".
    if (info.hasLevel) texts.title = fmt::format("{} {} {}", texts.title, Translation::_("Level"), item.level + 1);
    std::vector<std::string> lines;
    std::string tail;
    if (info.isBlocked) {
        if (info.bubbleUnlock) {
            appendState(texts.title, "(in bubble)");
            lines.push_back(Translation::_("You can destroy the bubble to get this valuable item."));
        } else {
            appendState(texts.title, "(blocked)");
        }
    }
    if (info.producedByInteraction == MergeProducedByInteraction::Click) {
        lines.push_back(Translation::_("TAP to produce new items."));
    }
    if (info.producedOnMerge) {
        lines.push_back(Translation::_("MERGE two items to create next level item"));
    } else if (info.isMaxLevel) {
        tail = Translation::_("The item has max level.") + " ";
    }
    if (info.canConsume) lines.push_back(fmt::format("{} {}", Translation::_("TAP to collect"), info.consumeAmount));
    if (const std::optional<LockedChestInfo>& chest = info.lockedChestInfo) {
        if (chest->isBeingOpened) {
            // Drops the earlier hints but not the tail, so a max-level remark still follows.
            lines.clear();
            lines.push_back(Translation::_("You can speed up the opening or wait until it ends."));
            appendState(texts.title, "(locked)");
        } else if (chest->canBeOpened) {
            lines.push_back(Translation::_("PRESS the button on the right to start opening"));
            appendState(texts.title, "(locked)");
        } else if (chest->blockedByOtherChest && !chest->isOpened) {
            lines.clear();
            // Replaces any max-level remark; the title gets no "(locked)" here.
            tail = Translation::_(
                "You are opening another chest for FREE now. Open this chest with the help of crystals or wait till "
                "the first chest is ready.");
        }
    }
    texts.description = joined(lines);
    // The line break appears only between two non-empty parts: lines "A", "B" and tail "C" give "A
    // B", then "C" below.
    if (!tail.empty()) texts.description = texts.description.empty() ? tail : texts.description + "\n" + tail;
    return texts;
}

}  // namespace bw
