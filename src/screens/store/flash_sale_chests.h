#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/runtime/manager.h"
#include "game/board/model/merge_produced_items.h"

namespace bw {

// The chests the flash sale may offer (behind the build switch flashSaleChests), drawn by fixed weights.
class FlashSaleChests : public Manager<FlashSaleChests> {
public:
    // The level-0 chest of each group with its weight: tools 20, furniture 20, toys 5, pastry 5, vegetables 5.
    FlashSaleChests();

    // The table is made by the constructor.
    void init() override {}

    // The catalogue's item; none when the catalogue lacks it.
    static MergeItemPtr getItem(std::string_view groupId, std::int32_t level);
    // The sum of the weights.
    std::int32_t getMaxProbability() const;
    // One chest drawn by weight with the engine's generator; none when that chest is missing from the
    // catalogue.
    MergeItemPtr getRandomItem() const;

    const std::vector<ItemProbabilityPair>& probabilityPairs() const { return probabilityPairs_; }

private:
    std::vector<ItemProbabilityPair> probabilityPairs_;
};

}  // namespace bw
