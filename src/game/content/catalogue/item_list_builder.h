#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/board/model/merge_item.h"
#include "game/board/model/merge_item_group.h"
#include "game/board/model/merge_item_id.h"
#include "game/board/model/merge_item_quantity.h"

namespace bw {

class IMergeItemsCatalogue;
class ItemsList;

// Registration, finishing and lookups over a catalogue.
struct ItemListBuilder {
    // The share of a batch that a timed producer needs back before it gives again.
    static constexpr float DEFAULT_MIN_BATCH_SIZE = 0.25f;
    static constexpr std::int32_t BATCH_MIN_SIZE = 3;

    // Gives each item its group id and level, registers the items under their serialize ids and the group
    // under its id (a repeated id replaces the earlier entry).
    static void addGroup(ItemsList& list, const MergeItemGroupPtr& group);
    // Completes the catalogue once every group is registered: prepares the draws, derives limits, batches,
    // minimum batches and selling flags, then puts the replacements of obsolete items in their place.
    // std::runtime_error for a definition that names a missing group or replacement.
    static void finish(ItemsList& list);
    // The same, with the draws resolved in `draws` (a catalogue that holds the list's groups and more).
    static void finish(ItemsList& list, const IMergeItemsCatalogue& draws);

    static MergeItemGroupPtr getGroup(const ItemsList& list, std::string_view groupId);
    static MergeItemPtr getItem(const ItemsList& list, std::string_view groupId, std::int32_t level);
    static MergeItemPtr getItem(const ItemsList& list, const MergeItemId& itemId);
    static MergeItemPtr getItemBySerializationId(const ItemsList& list, std::string_view serializationId);
    // None when there is no such item.
    static std::optional<MergeItemQuantity> getItemQuantity(const ItemsList& list, std::string_view groupId,
                                                            std::int32_t level, std::int32_t quantity);
    static MergeItemQuantity getItemQuantity(const MergeItem& item, std::int32_t quantity);
    static bool isAllowSellingIfNotLast(const MergeItem& item, const MergeItemGroup& itemGroup);
};

}  // namespace bw
