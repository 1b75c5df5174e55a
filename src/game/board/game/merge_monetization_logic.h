#pragma once

#include <cstdint>

#include "game/board/game/merge_monetization_services.h"
#include "game/board/model/merge_cell.h"
#include "game/board/model/merge_cell_content.h"
#include "game/board/model/merge_table.h"
#include "game/board/model/monetization_policy.h"

namespace bw {

class MergeDemand;
class MergeGameRunner;
class MergeRules;

// When a merge offers a bubble and what it holds, whether a video may open it or skip a producer's refill,
// and the bubbles' 60-second timers.
class MergeMonetizationLogic {
public:
    // Reads the "bubble" section's free cells and player level; takes the policy of the game's rules.
    explicit MergeMonetizationLogic(MergeGameRunner& gameRunner);

    MergeTable& table() const;
    MergeRules& mergeRules() const;
    IMergeMonetizationServices& monetization() const { return MergeMonetizationServices::current(); }
    const MonetizationPolicy& monetizationPolicy() const { return monetizationPolicy_; }
    std::int32_t freeCellsForBubble() const { return freeCellsForBubble_; }
    std::int32_t minLevelForBubbles() const { return minLevelForBubbles_; }

    // Enough free cells counted by the last per-frame pass.
    bool canSpawnBubble() const;
    // The bubble to place after a merge with this result, or none.
    MergeCellContentPtr spawnBubbleItem(const MergeCellContent& newContent);
    // Counts the merge; the bubble item when one is due and fits the demand.
    std::optional<BubbleInfo> getNextBubbleItem(const MergeItem& newMergeItem);
    // A demanded item of the result's chain at a level drawn between the lowest bubble level and the highest
    // level held or made; none when that level is not demanded.
    MergeItemPtr getBubblePossibleFit(const MergeItem& newMergedItem) const;
    bool canShowBubbleForVideo(const MergeItem& item) const;
    const MergeDemand& getItemsDemand() const;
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
    MonetizationPolicy monetizationPolicy_;
    std::int32_t freeCellsForBubble_;
    std::int32_t minLevelForBubbles_;
};

}  // namespace bw
