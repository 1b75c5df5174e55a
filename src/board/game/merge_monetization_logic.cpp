/*
 * Runs a bubble's timer through two fields of its cell content, the respawn time and the tag, and
 * tests cells for expiry against BoardClock.
 */
#include "board/game/merge_monetization_logic.h"

#include "board/game/merge_game_runner.h"
#include "board/model/board_clock.h"

namespace bw {

MergeCellContentPtr MergeMonetizationLogic::spawnBubbleItem(const MergeCellContent& /*newContent*/) const {
    return nullptr;
}

bool MergeMonetizationLogic::canSpeedUpWithVideo(std::int64_t /*timeTillRespawn*/) const {
    return false;
}

void MergeMonetizationLogic::resetBubbleTimers(MergeCellContent& content) {
    content.lastItemRespawn = BoardClock::backendNow();
    // Clearing the tag also ends a pause.
    content.tag = MergeCellContentTag::None;
}

void MergeMonetizationLogic::pauseBubble(MergeCellContent& content) {
    content.tag = MergeCellContentTag::BubblePause;
}

void MergeMonetizationLogic::resumeBubble(MergeCellContent& content) {
    // The test leaves a bubble that is not paused alone; without it, each resume would restart a
    // running timer.
    if (content.tag == MergeCellContentTag::BubblePause) resetBubbleTimers(content);
}

bool MergeMonetizationLogic::containsExpiredBubble(const MergeCell& cell) const {
    const MergeRules& rules = gameRunner_.mergeRules();
    if (!cell.content || !MergeRules::isBubbleContent(*cell.content) || !rules.isBlockedContent(&cell)) return false;
    if (cell.content->tag == MergeCellContentTag::BubblePause) return false;
    // The comparison is strict: a bubble whose expiry equals the current time has not expired yet.
    return rules.getMergeItemInfo(cell).bubbleExpireTime < BoardClock::backendNow();
}

}  // namespace bw
