#include "board/model/merge_item.h"

#include <fmt/format.h>

namespace bw {

std::string MergeItem::serializeId() const {
    return fmt::format("{}:{}", groupId, level);
}

std::int64_t MergeItem::itemRespawnTime() const {
    return productionItemsInBatch == 0 ? 0 : productionBatchRespawn / productionItemsInBatch;
}

}  // namespace bw
