#pragma once

#include <cstdint>

namespace bw {

enum class MergeAbility : std::int32_t { Mergeable = 0, NonMergeable = 1 };

enum class ProductionMode : std::int32_t {
    NoProduction = 0,
    // A tap that costs energy.
    EnergyProduction = 1,
    // A free tap.
    FreeProduction = 2,
    // A tap that also turns the producer into its level below.
    DowngradeProduction = 3,
    // Produces on its own into free cells around it.
    EmptySpaceProduction = 4,
};

enum class ProductionRenewals : std::int32_t {
    NoConstrains = 0,
    // The batch refills over time.
    TimeConstrained = 1,
    // A chest that must be unlocked and then opens over time.
    TimeConstrainedLockedChest = 2,
};

enum class MergeConsumableType : std::int32_t {
    None = 0,
    Experience = 1,
    Coins = 2,
    Energy = 3,
    Crystals = 4,
    PiggyBank = 5,
    SplitBooster = 6,
    SuperchargerBooster = 7,
};

// The layer that covers a cell content. There is no value 2.
enum class BlockingLayerType : std::int32_t {
    None = 0,
    // Visible but web-covered; it unblocks for a price.
    BlockedVisible = 1,
    // Inside a bubble that can be bought with crystals.
    Bubble = 3,
    // Inside a bubble that can also be opened with a rewarded video.
    VideoBubble = 4,
};

enum class MergeCellContentTag : std::int32_t {
    None = 0,
    // A locked chest that has not been started.
    LockedChest = 1,
    // A locked chest that has been started (opening or opened).
    UnlockedChest = 2,
    // A bubble whose expiry timer is paused.
    BubblePause = 3,
    // A producer that may produce again only once its batch has refilled to the minimum batch size.
    NeedsMinBatchRespawned = 4,
};

enum class MergeProducedByInteraction : std::int32_t { None = 0, EmptySpace = 1, Click = 2 };

}  // namespace bw
