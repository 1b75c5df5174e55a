#pragma once

#include "game/board/tables/i_merge_inventory_controller.h"

namespace bw {

// The board controller's keeper of the inventory: publishes the capacity and contents of the board as last
// taken, prices the next slot, and changes the inventory of a board handed to it, saving the board each time.
class MergeInventoryController : public IMergeInventoryController {
public:
    // Not owned; the board controller owns this.
    explicit MergeInventoryController(IMergeTableController& tableController) : tableController_(tableController) {}

    BehaviorSubject<std::int32_t>& currentCapacity() override { return currentCapacity_; }
    std::int32_t maxCapacity() const override;
    std::int32_t getNextSlotPrice() const override;
    BehaviorSubjectRepeat<MergeContentListPtr>& itemsInInventory() override { return itemsInInventory_; }
    void increaseCapacity(MergeTable& table, std::int32_t extraCapacity, std::int32_t price) override;
    void addItem(MergeTable& table, const MergeCellContent& content) override;
    void removeItem(MergeTable& table, const MergeCellContent& content) override;
    bool canUpgrade() const override;
    bool canPutToInventory() const override;
    bool containsElement(const MergeItem* item) const override;
    std::int32_t getItemsAmount(const MergeItem* item) const override;

    // The contents of itemsInInventory.
    const MergeContentList& contents() const { return *itemsInInventory_.value(); }

    // Raises a capacity below the minimum.
    static void ensureInitialTable(MergeTable& table);
    // Takes the capacity and contents of a newly taken board.
    void onTableUpdated(const MergeTable& table);

private:
    IMergeTableController& tableController_;
    BehaviorSubject<std::int32_t> currentCapacity_{0};
    BehaviorSubjectRepeat<MergeContentListPtr> itemsInInventory_{std::make_shared<MergeContentList>()};
};

}  // namespace bw
