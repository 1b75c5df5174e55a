#include "game/board/model/merge_item.h"

#include <string>

namespace bw {

std::string MergeItem::serializeId() const {
    // Written for every cell of every board save.
    std::string id;
    const std::string number = std::to_string(level);
    id.reserve(groupId.size() + 1 + number.size());
    id.append(groupId).append(1, ':').append(number);
    return id;
}

std::int64_t MergeItem::itemRespawnTime() const {
    return productionItemsInBatch == 0 ? 0 : productionBatchRespawn / productionItemsInBatch;
}

}  // namespace bw
