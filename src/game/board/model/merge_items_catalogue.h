#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/board/model/merge_item.h"
#include "game/board/model/merge_item_group.h"

namespace bw {

// The item catalogue as the board reads it. The content layer builds the catalogue and installs it at
// start-up, before any board is read.
class IMergeItemsCatalogue {
public:
    virtual ~IMergeItemsCatalogue() = default;

    virtual MergeItemGroupPtr getGroup(std::string_view groupId) const = 0;
    // None for an unknown group or a level out of range; for an obsolete group, the replacement.
    virtual MergeItemPtr getItem(std::string_view groupId, std::int32_t level) const = 0;
    // The exact text, not parsed; an obsolete id gives its replacement.
    virtual MergeItemPtr getItemBySerializationId(std::string_view serializationId) const = 0;
    // Every group, in registration order; a catalogue that cannot list its groups gives none.
    virtual std::vector<MergeItemGroupPtr> groupsInOrder() const { return {}; }
    // Every entry of the item index in registration order: obsolete ids give their replacements, so an item
    // may appear more than once.
    virtual std::vector<MergeItemPtr> indexedItems() const { return {}; }
    // Every item of every group, group by group in the catalogue's order, each once.
    virtual std::vector<MergeItemPtr> getAllItems() const = 0;
};

// Where the board finds the catalogue. Reading a board without an installed catalogue would drop every
// stored item, so current() refuses instead.
class MergeItemsCatalogue {
public:
    // std::logic_error when none is installed.
    static const IMergeItemsCatalogue& current();
    static bool isInstalled();
    // Not owned; it must outlive every reader. nullptr uninstalls.
    static void install(const IMergeItemsCatalogue* catalogue);
};

}  // namespace bw
