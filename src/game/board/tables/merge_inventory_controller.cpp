/*
 * Keeps two views of the inventory: the published capacity and contents, which change only in
 * onTableUpdated, and the board handed to a mutating call. Questions about room, price and item
 * counts are answered from the published values, while adding, removing and enlarging edit the
 * given board and pass it to the board controller to save. Adding or removing an item is saved
 * later, but a capacity purchase is saved immediately.
 */
#include "game/board/tables/merge_inventory_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/board/tables/board_analytics.h"
#include "game/board/tables/inventory_tutorial.h"
#include "game/board/tables/merge_table_pricing.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

// Does nothing when no tutorial is installed or when it stands at the given step; at any other
// step the tutorial is finished.
void markInventoryTutorialFinishedUnlessAt(std::int32_t step) {
    IInventoryTutorial* tutorial = InventoryTutorial::current();
    if (tutorial && tutorial->progressId() != step) tutorial->markAsFinished();
}

}  // namespace

std::int32_t MergeInventoryController::maxCapacity() const {
    return MergeTablePricing::inventoryMaxSlots;
}

// Prices the slot after the last one owned: with a capacity of 5 it asks for the price of slot 6.
// It does not check the maximum, which is canUpgrade's job.
std::int32_t MergeInventoryController::getNextSlotPrice() const {
    return MergeTablePricing::getInventorySlotPrice(currentCapacity_.value() + 1);
}

bool MergeInventoryController::canUpgrade() const {
    return currentCapacity_.value() < maxCapacity();
}

bool MergeInventoryController::canPutToInventory() const {
    return static_cast<std::int32_t>(contents().size()) < currentCapacity_.value();
}

bool MergeInventoryController::containsElement(const MergeItem* item) const {
    return getItemsAmount(item) > 0;
}

// Counts entries that isSameItem matches, so duplicates add up; a null item counts as 0, which
// makes containsElement false for it.
std::int32_t MergeInventoryController::getItemsAmount(const MergeItem* item) const {
    if (!item) return 0;
    return static_cast<std::int32_t>(std::count_if(contents().begin(), contents().end(), [item](const auto& content) {
        return isSameItem(content->item.get(), item);
    }));
}

// Clamps at both ends, though only a capacity above the maximum is logged, since that one loses
// slots the record had.
void MergeInventoryController::ensureInitialTable(MergeTable& table) {
    if (table.inventoryCapacity > MergeTablePricing::inventoryMaxSlots) {
        engine::Log::error(fmt::format("[Inventory] stored capacity {} is beyond the {} slots; {} are taken",
                                       table.inventoryCapacity, MergeTablePricing::inventoryMaxSlots,
                                       MergeTablePricing::inventoryMaxSlots));
    }
    table.inventoryCapacity =
        std::clamp(table.inventoryCapacity, MergeTablePricing::inventoryMinSlots, MergeTablePricing::inventoryMaxSlots);
}

void MergeInventoryController::onTableUpdated(const MergeTable& table) {
    // Capacity goes out before contents, so a subscriber woken by the new contents already reads
    // the matching capacity.
    currentCapacity_.setValue(table.inventoryCapacity);
    // Publishes a separate list, so a later push or erase on the board's own inventory does not
    // alter what subscribers hold.
    itemsInInventory_.setValue(std::make_shared<MergeContentList>(table.inventory));
    IInventoryTutorial* tutorial = InventoryTutorial::current();
    if (!table.inventory.empty() && tutorial && tutorial->progressId() == IInventoryTutorial::kNotStarted) {
        tutorial->markAsFinished();
    }
}

// Room is judged by the published contents and capacity, not by the table argument. When full,
// nothing is stored, saved or reported to the caller.
void MergeInventoryController::addItem(MergeTable& table, const MergeCellContent& content) {
    if (!canPutToInventory()) return;
    markInventoryTutorialFinishedUnlessAt(IInventoryTutorial::kWaitingForFirstItem);
    table.inventory.push_back(content.clone());
    tableController_.setNewTable(table, PendingActionMode::SaveLater);
}

void MergeInventoryController::removeItem(MergeTable& table, const MergeCellContent& content) {
    const auto found = std::find_if(table.inventory.begin(), table.inventory.end(), [&](const auto& stored) {
        return isSameItem(stored->item.get(), content.item.get());
    });
    // Only the first match is erased, so one of two equal items stays; with no match the board is
    // not saved.
    if (found == table.inventory.end()) return;
    table.inventory.erase(found);
    tableController_.setNewTable(table, PendingActionMode::SaveLater);
}

void MergeInventoryController::increaseCapacity(MergeTable& table, std::int32_t extraCapacity, std::int32_t price) {
    // The sum is made in 64 bits so a huge extra cannot overflow before the cap, and a negative
    // extra counts as 0: capacity 6 with extra -2 stays 6. The price is only logged here, not
    // charged.
    const std::int64_t raised = std::int64_t{table.inventoryCapacity} + std::max(extraCapacity, 0);
    table.inventoryCapacity = static_cast<std::int32_t>(std::min<std::int64_t>(raised, maxCapacity()));
    BoardAnalytics::current().logInventorySlotPurchase(table.inventoryCapacity, price, tableController_.eventInfo());
    tableController_.setNewTable(table, PendingActionMode::SaveImmediately);
}

}  // namespace bw
