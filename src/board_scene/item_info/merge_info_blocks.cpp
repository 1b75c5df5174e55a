/*
 * Works out what the item info screen shows: which blocks appear, which items each lists, and how
 * each item's widget looks. The functions keep no state and work from the dependency data, the
 * selected item and a lookup of what the player knows. `possibleBlocks` and `itemsFor` choose the
 * content, and `widgetConfigs` turns an item list into display settings.
 */
#include "board_scene/item_info/merge_info_blocks.h"

#include <algorithm>

namespace bw {

namespace MergeInfoBlocks {

BlockStatuses possibleBlocks(const MergeItemDependency& dependency, const MergeItem& item) {
    BlockStatuses statuses{};
    // A chain of one holds nothing beyond the item itself, so the block needs at least two
    // siblings.
    statuses[static_cast<std::size_t>(MergeInfoBlockType::ThisElement)] = dependency.mergeSiblings.size() > 1;
    statuses[static_cast<std::size_t>(MergeInfoBlockType::CreatedFrom)] = !dependency.createdFromDictionary.empty();
    statuses[static_cast<std::size_t>(MergeInfoBlockType::ProduceBlock)] =
        item.productionMode != ProductionMode::NoProduction;
    return statuses;
}

const std::vector<MergeItemPtr>& chainOf(const MergeItemDependency& dependency) {
    return dependency.mergeSiblings;
}

std::vector<MergeItemPtr> itemsFor(MergeInfoBlockType type, const MergeItemDependency& dependency) {
    switch (type) {
        case MergeInfoBlockType::ThisElement:
            return dependency.mergeSiblings;
        case MergeInfoBlockType::CreatedFrom:
            return dependency.createdFrom();
        case MergeInfoBlockType::ProduceBlock:
            return dependency.canCreate();
    }
    return {};
}

// Indexes count from 0: with 5 columns, 4 and 9 end a row and 5 does not. Testing `columns` first
// avoids a division by zero.
bool isLastIndex(int index, int columns) {
    return columns > 0 && index > 0 && (index + 1) % columns == 0;
}

std::vector<MergeItemInfoDisplayConfig> widgetConfigs(MergeInfoBlockType type, const std::vector<MergeItemPtr>& items,
                                                      const MergeItem& selected, int columns,
                                                      const KnownStateOf& knownStateOf) {
    std::vector<MergeItemInfoDisplayConfig> configs;
    const std::string selectedId = selected.serializeId();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MergeItemPtr& item = items[i];
        if (!item) continue;
        if (type == MergeInfoBlockType::CreatedFrom && item->hideInCreatedFrom) continue;
        MergeItemInfoDisplayConfig config;
        config.item = item;
        // Compares serialized ids rather than pointers, so a separate instance of the selected
        // item is still marked active.
        config.isActive = item->serializeId() == selectedId;
        config.isLastIndexInRow = isLastIndex(static_cast<int>(i), columns);
        config.blockType = type;
        KnownItemState state = knownStateOf ? knownStateOf(*item) : KnownItemState::NotKnown;
        // Raises an unknown item to the next known one when it is a source or the selected item;
        // an unknown, unselected item in the other blocks stays NotKnown. This must come before
        // the flags below, which read the raised state: an unknown source therefore gets its info
        // shown.
        if (state == KnownItemState::NotKnown && (type == MergeInfoBlockType::CreatedFrom || config.isActive)) {
            state = KnownItemState::NextKnownItem;
        }
        config.knownItemState = state;
        config.isNeedToShowInfo = type != MergeInfoBlockType::ThisElement && state != KnownItemState::NotKnown;
        config.isProductionItem =
            item->productionMode != ProductionMode::NoProduction && state != KnownItemState::NotKnown;
        configs.push_back(std::move(config));
    }
    return configs;
}

// In a chain A, B, C the answer is true for A and B and false for C. The last widget of a row gets
// false even when the chain goes on, as does an id that is not in the chain.
bool hasNextItem(const std::vector<MergeItemPtr>& chain, std::string_view serializeId, bool isLastIndexInRow,
                 MergeInfoBlockType type) {
    if (type != MergeInfoBlockType::ThisElement || isLastIndexInRow) return false;
    const auto found = std::find_if(chain.begin(), chain.end(), [serializeId](const MergeItemPtr& item) {
        return item && item->serializeId() == serializeId;
    });
    return found != chain.end() && std::next(found) != chain.end();
}

}  // namespace MergeInfoBlocks

}  // namespace bw
