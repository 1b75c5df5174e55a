#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/board/model/merge_enums.h"

namespace bw {

class MergeProducedItems;

// A straight-alpha colour with components in 0..1.
struct ItemHighlightColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr ItemHighlightColor fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    friend constexpr bool operator==(ItemHighlightColor, ItemHighlightColor) = default;
};

// One item of a merge chain at one level. The catalogue keeps one shared instance per group and level, and
// every cell, task and reward that names the item holds that instance.
struct MergeItem {
    static constexpr float RARITY_TO_DOLLARS = 50.0f;

    std::string displayName;
    std::int32_t level = 0;
    std::string groupId;
    MergeAbility mergeAbility = MergeAbility::Mergeable;
    ProductionMode productionMode = ProductionMode::NoProduction;
    ProductionRenewals productionRenewals = ProductionRenewals::NoConstrains;
    float rarity = 0.0f;
    bool forbidRarityOverride = false;
    // Opaque white shows no highlight.
    ItemHighlightColor highlightColor;
    std::int32_t sellPrice = 0;
    std::int32_t purchasePrice = 0;
    bool prohibitSelling = false;
    bool prohibitAdvertising = false;
    // Items a producer makes before it disappears; 0 is no limit.
    std::int32_t productionLimit = 0;
    std::int32_t productionItemsInBatch = 0;
    // Item refill times one speed-up covers; 0 or less is the whole batch.
    std::int32_t productionSpeedUpStep = 0;
    bool productionStartEmpty = false;
    // Milliseconds to refill a whole batch (a locked chest's opening time).
    std::int64_t productionBatchRespawn = 0;
    bool destroyOnFullRespawn = false;
    bool allowBubble = false;
    std::int32_t minBatchSize = 0;
    bool giftOnly = false;
    bool allowSellingIfNotLast = false;
    bool allowSelling = false;
    // For an obsolete item: the item that replaces it.
    std::string replaceWithGroupId;
    std::int32_t replaceWithLevel = 0;
    MergeConsumableType mergeConsumableType = MergeConsumableType::None;
    std::int32_t consumableAmount = 0;
    // What a producer makes; none for other items.
    std::shared_ptr<MergeProducedItems> producedItems;
    bool hideInCreatedFrom = false;

    // The values the discovery build derives, as the definitions gave them. The first build records them and
    // every later build starts again from them, so a rebuild never runs on its own earlier results.
    struct DiscoveryDefinition {
        float rarity = 0.0f;
        bool forbidRarityOverride = false;
        bool prohibitSelling = false;
        std::int32_t sellPrice = 0;
        std::int32_t purchasePrice = 0;
    };
    std::optional<DiscoveryDefinition> definedForDiscovery;

    // Group id, a colon and the level: "toy:3".
    std::string serializeId() const;
    std::int32_t displayLevel() const { return level + 1; }
    bool hasRarity() const { return rarity > 0.0f; }
    // Milliseconds to refill one item; 0 without a batch.
    std::int64_t itemRespawnTime() const;

    static constexpr float dollarRarity(float dollars) { return dollars * RARITY_TO_DOLLARS; }
    static constexpr float rarityToDollars(float rarity) { return rarity / RARITY_TO_DOLLARS; }
    static constexpr std::int64_t hours(std::int64_t h) { return h * 3'600'000; }
    static constexpr std::int64_t minutes(std::int64_t m) { return m * 60'000; }

    // Same group and level.
    friend bool operator==(const MergeItem& a, const MergeItem& b) {
        return a.level == b.level && a.groupId == b.groupId;
    }
};

using MergeItemPtr = std::shared_ptr<MergeItem>;

// Same group and level; false when either is missing.
inline bool isSameItem(const MergeItem* a, const MergeItem* b) {
    return a && b && *a == *b;
}

}  // namespace bw
