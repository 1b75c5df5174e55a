#pragma once

#include <cstdint>
#include <optional>

#include "game/board/model/merge_enums.h"
#include "game/board/model/merge_item.h"

namespace bw {

struct LockedChestInfo {
    bool isOpened = false;
    bool isBeingOpened = false;
    bool blockedByOtherChest = false;
    bool canBeOpened = false;
    std::int64_t openChestDuration = 0;
};

// Everything the information panel shows for a selected cell.
struct MergeItemInfo {
    MergeProducedByInteraction producedByInteraction = MergeProducedByInteraction::None;
    bool hasLevel = false;
    bool isBlocked = false;
    std::int32_t unblockPrice = 0;
    bool canConsume = false;
    std::int32_t consumeAmount = 0;
    // 0: not sellable.
    std::int32_t sellPrice = 0;
    bool boosterUpgrade = false;
    bool boosterBreakdown = false;
    bool boosterSupercharger = false;
    bool boosterDuplicate = false;
    bool isMaxLevel = false;
    bool bubbleUnlock = false;
    // Game-server milliseconds when the bubble bursts.
    std::int64_t bubbleExpireTime = 0;
    // None when the content cannot merge.
    MergeItemPtr producedOnMerge;
    // Filled by the board mechanics for locked chests.
    std::optional<LockedChestInfo> lockedChestInfo;

    bool canMerge() const { return producedOnMerge != nullptr; }
    bool canSell() const { return sellPrice > 0; }
};

}  // namespace bw
