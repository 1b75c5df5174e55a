#include "board/model/merge_item.h"

#include <array>
#include <charconv>
#include <string>

namespace bw {

namespace {

// The level as serializeId writes it; ten digits and a sign hold any 32-bit value.
struct LevelDigits {
    std::array<char, 11> digits{};
    std::size_t size = 0;

    explicit LevelDigits(std::int32_t level) {
        size = static_cast<std::size_t>(std::to_chars(digits.data(), digits.data() + digits.size(), level).ptr -
                                        digits.data());
    }
    std::string_view view() const { return {digits.data(), size}; }
};

}  // namespace

std::string MergeItem::serializeId() const {
    // Written for every cell of every board save.
    const LevelDigits number(level);
    std::string id;
    id.reserve(groupId.size() + 1 + number.size);
    id.append(groupId).append(1, ':').append(number.view());
    return id;
}

std::int64_t MergeItem::itemRespawnTime() const {
    return productionItemsInBatch == 0 ? 0 : productionBatchRespawn / productionItemsInBatch;
}

}  // namespace bw
