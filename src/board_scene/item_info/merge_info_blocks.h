#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/discovery/discoveries_manager.h"
#include "game/board/discovery/merge_item_dependency.h"
#include "game/board/model/merge_item.h"

namespace bw {

// The blocks of the item info pop-up, in display order.
enum class MergeInfoBlockType { ThisElement = 0, CreatedFrom = 1, ProduceBlock = 2 };

inline constexpr std::array<MergeInfoBlockType, 3> kMergeInfoBlockTypes{
    MergeInfoBlockType::ThisElement, MergeInfoBlockType::CreatedFrom, MergeInfoBlockType::ProduceBlock};

// How one item of a block is shown.
struct MergeItemInfoDisplayConfig {
    MergeItemPtr item;
    bool isActive = false;
    bool isNeedToShowInfo = false;
    bool isLastIndexInRow = false;
    MergeInfoBlockType blockType = MergeInfoBlockType::ThisElement;
    KnownItemState knownItemState = KnownItemState::NotKnown;
    bool isProductionItem = false;
};

// Which blocks the pop-up of an item shows and how their items look, from the item's dependency record.
namespace MergeInfoBlocks {

using KnownStateOf = std::function<KnownItemState(const MergeItem&)>;
// Block type (as index) -> wanted.
using BlockStatuses = std::array<bool, kMergeInfoBlockTypes.size()>;

// The chain when it holds more than the item, the producers when there are any, the products of a producer.
BlockStatuses possibleBlocks(const MergeItemDependency& dependency, const MergeItem& item);
const std::vector<MergeItemPtr>& chainOf(const MergeItemDependency& dependency);
std::vector<MergeItemPtr> itemsFor(MergeInfoBlockType type, const MergeItemDependency& dependency);
// Whether the item at `index` ends its row of `columns` (never with 0 columns).
bool isLastIndex(int index, int columns);
// The shown items of a block; skipped items still count for the rows. Empty when the block is to hide.
std::vector<MergeItemInfoDisplayConfig> widgetConfigs(MergeInfoBlockType type, const std::vector<MergeItemPtr>& items,
                                                      const MergeItem& selected, int columns,
                                                      const KnownStateOf& knownStateOf);
// The arrow towards the next level: only in the chain, for an item that is not the top, not ending a row.
bool hasNextItem(const std::vector<MergeItemPtr>& chain, std::string_view serializeId, bool isLastIndexInRow,
                 MergeInfoBlockType type);

}  // namespace MergeInfoBlocks

}  // namespace bw
