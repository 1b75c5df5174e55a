#pragma once

#include <cstdint>

#include "core/subjects/behavior_subject.h"
#include "core/subjects/behavior_subject_repeat.h"
#include "game/board/model/merge_cell_content.h"
#include "game/board/model/merge_item.h"
#include "game/board/model/merge_table.h"
#include "game/board/tables/i_merge_table_controller.h"

namespace bw {

// A board's inventory: contents kept off the grid in a bought number of slots.
class IMergeInventoryController {
public:
    virtual ~IMergeInventoryController() = default;

    virtual BehaviorSubject<std::int32_t>& currentCapacity() = 0;
    virtual std::int32_t maxCapacity() const = 0;
    // Crystals for the next slot.
    virtual std::int32_t getNextSlotPrice() const = 0;
    virtual BehaviorSubjectRepeat<MergeContentListPtr>& itemsInInventory() = 0;
    // Adds slots to the board (at most the maximum) and saves it at once.
    virtual void increaseCapacity(MergeTable& table, std::int32_t extraCapacity, std::int32_t price) = 0;
    // Stores a clone of the content in the board's inventory and saves the board; nothing when full.
    virtual void addItem(MergeTable& table, const MergeCellContent& content) = 0;
    // Takes the first content of the same item out of the board's inventory and saves the board.
    virtual void removeItem(MergeTable& table, const MergeCellContent& content) = 0;
    virtual bool canUpgrade() const = 0;
    virtual bool canPutToInventory() const = 0;
    virtual bool containsElement(const MergeItem* item) const = 0;
    virtual std::int32_t getItemsAmount(const MergeItem* item) const = 0;
};

}  // namespace bw
