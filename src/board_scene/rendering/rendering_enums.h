#pragma once

#include <cstdint>

namespace bw {

// The drawing layer of a board content.
enum class ZDepth : std::int32_t {
    ItemsNormal = 0,
    CloudsDepth = 1,
    FlyingDepth = 2,
    DraggingDepth = 3,
    PreDestroy = 4,
    BelowNormal = 5
};

// Where a template is placed.
enum class RenderingZone : std::int32_t { Items = 0 };

enum class MergeItemAnimationType : std::int32_t {
    None = 0,
    NeedsEnergy = 1,
    CanProduce = 2,
    JustMerged = 3,
    OutOfStorage = 4,
    ShowCanMerge = 5,
    HideCanMerge = 6,
    PendingItemsHighlight = 7,
    OpenChestHighlight = 8,
    BlockedUnlock = 9,
    JustProduced = 10,
    CanConsume = 11
};

enum class MergeItemTint : std::int32_t { None = 0, BlockedItem = 1, UnderBubble = 2 };

enum class IdleAnimationsType : std::int32_t { Normal = 0, Frequent = 1 };

}  // namespace bw
