/*
 * Fills a weighted table of chests from the catalogue and draws one of them at random. The
 * constructor makes the table once, and getRandomItem sums the weights, picks a number within that
 * sum and lets ProbabilityManager find the matching entry.
 */
#include "screens/store/flash_sale_chests.h"

#include <array>
#include <numeric>
#include <utility>

#include "core/utils/u_random.h"
#include "game/board/model/merge_items_catalogue.h"

namespace bw {

namespace {

// The weights add up to 55, so tools and furniture come up in 20 of 55 draws each and the other
// three in 5 of 55 each.
constexpr std::array<std::pair<std::string_view, std::int32_t>, 5> kChestWeights{{
    {"chest-web-tools", 20},
    {"chest-web-furniture", 20},
    {"chest-web-toys", 5},
    {"chest-web-pastry", 5},
    {"chest-web-vegetables", 5},
}};

}  // namespace

// An entry is added even when the catalogue has no such item, so its weight still counts and the
// odds of the others stay the same.
FlashSaleChests::FlashSaleChests() {
    for (const auto& [groupId, weight] : kChestWeights)
        probabilityPairs_.push_back({getItem(groupId, 0), weight, nullptr});
}

MergeItemPtr FlashSaleChests::getItem(std::string_view groupId, std::int32_t level) {
    return MergeItemsCatalogue::current().getItem(groupId, level);
}

std::int32_t FlashSaleChests::getMaxProbability() const {
    return std::accumulate(probabilityPairs_.begin(), probabilityPairs_.end(), 0,
                           [](std::int32_t sum, const ItemProbabilityPair& pair) { return sum + pair.probability; });
}

MergeItemPtr FlashSaleChests::getRandomItem() const {
    const std::int32_t total = getMaxProbability();
    const std::int32_t target = URandom::sharedSource().range(0, total);
    const ItemProbabilityPair* picked = ProbabilityManager::getRandomElement(probabilityPairs_, total, target);
    // The table does not own the items, so the pointer is locked here and may turn out null.
    return picked ? picked->item.lock() : nullptr;
}

}  // namespace bw
