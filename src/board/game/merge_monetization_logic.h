#pragma once

#include <cstdint>

#include "board/model/merge_cell.h"
#include "board/model/merge_cell_content.h"

namespace bw {

class MergeGameRunner;

// The bubbles of a running board: their 60-second timers. Which bubble a merge offers, and whether a refill
// may be skipped by video, belong to the board offers and the rewarded videos, which this build does not
// have yet: no merge offers a bubble and no refill is offered for a video.
class MergeMonetizationLogic {
public:
    explicit MergeMonetizationLogic(MergeGameRunner& gameRunner) : gameRunner_(gameRunner) {}

    // The bubble to place after a merge with this result, or none.
    MergeCellContentPtr spawnBubbleItem(const MergeCellContent& newContent) const;
    bool canSpeedUpWithVideo(std::int64_t timeTillRespawn) const;

    // The bubble's 60 s start again.
    static void resetBubbleTimers(MergeCellContent& content);
    static void pauseBubble(MergeCellContent& content);
    // A paused bubble gets a full 60 s again.
    static void resumeBubble(MergeCellContent& content);
    // A bubble that is not paused and whose expiry has passed.
    bool containsExpiredBubble(const MergeCell& cell) const;

private:
    MergeGameRunner& gameRunner_;
};

}  // namespace bw
