/*
 * Takes what ended table events left off the board and out of the inventory, and puts missing
 * generators of active events on free cells. Both passes walk the controller's events, gather what
 * the per-event helpers return, and change the board only after the whole list was read. The
 * helpers skip settled work through two flags kept on the event: each sets its own flag from what
 * it found and clears the other's, so an event that ends or becomes active again is examined
 * afresh.
 */
#include "game/board/game/merge_table_events_logic.h"

#include <algorithm>
#include <string>

#include "game/board/game/i_table_event.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_mechanics.h"
#include "game/board/model/merge_produced_items.h"
#include "game/board/tables/i_merge_inventory_controller.h"

namespace bw {

namespace {

// The catalogued generators, each once, in the order of their first entry.
std::vector<MergeItemPtr> distinctGenerators(const std::vector<MergeItemPtr>& generators) {
    // Null entries are dropped, and two pointers count as one generator when their serializeId
    // matches.
    std::vector<MergeItemPtr> distinct;
    for (const MergeItemPtr& generator : generators) {
        if (!generator) continue;
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&generator](const MergeItemPtr& kept) {
            return kept->serializeId() == generator->serializeId();
        });
        if (!seen) distinct.push_back(generator);
    }
    return distinct;
}

// The generator's own group, then the groups its production table makes, in that table's order.
std::vector<std::string> groupsToClear(const MergeItem& generator) {
    // A group can appear twice, for instance when the generator also produces its own group; the
    // removal pass filters the repeats.
    std::vector<std::string> groups{generator.groupId};
    if (const auto& produced = generator.producedItems) {
        for (const ProducedGroup& group : produced->producedGroups.value_or(std::vector<ProducedGroup>())) {
            groups.push_back(group.groupId);
        }
        for (const ProducedFixedItem& fixed : produced->fixedItems.value_or(std::vector<ProducedFixedItem>())) {
            groups.push_back(fixed.groupId);
        }
    }
    return groups;
}

// Keeps the first occurrence and its order. Cells compare by address and inventory entries by
// shared pointer, so two contents of the same item both stay.
template <class T>
void appendOnce(std::vector<T>& list, const T& element) {
    if (std::find(list.begin(), list.end(), element) == list.end()) list.push_back(element);
}

}  // namespace

void MergeTableEventsLogic::initTableEvents() {
    for (const auto& event : gameRunner_.mergeTableController().tableEvents()) event->init(gameRunner_);
}

bool MergeTableEventsLogic::tryToRemoveTableEventsElements() {
    TableEventData collected;
    for (const auto& event : gameRunner_.mergeTableController().tableEvents()) {
        // An event is passed over only while it is active, unexpired and not ready to finish;
        // failing one of the three is enough to clear its items.
        if (!event->canFinishEvent() && !event->isEventItemsExpired() && event->isEventActive()) continue;
        const TableEventData found = tryToGetElementsForRemoving(*event);
        for (MergeCell* cell : found.tableContent) appendOnce(collected.tableContent, cell);
        for (const MergeCellContentPtr& entry : found.inventoryContent) appendOnce(collected.inventoryContent, entry);
    }
    if (!collected.isInitialized()) return false;
    for (MergeCell* cell : collected.tableContent) {
        if (!cell->content) continue;
        // The animation is handed the content, so it has to start before the cell is emptied.
        gameRunner_.animationsLogic().destroyContent(*cell->content, cell->coordinates());
        MergeRules::removeItemFromCell(*cell);
    }
    IMergeInventoryController& inventory = gameRunner_.mergeTableController().inventoryController();
    for (const MergeCellContentPtr& entry : collected.inventoryContent) {
        if (inventory.containsElement(entry->item.get())) inventory.removeItem(gameRunner_.currentTable(), *entry);
    }
    return true;
}

void MergeTableEventsLogic::tryToAddTableEventsGenerators() {
    std::vector<MergeItemPtr> adding;
    for (const auto& event : gameRunner_.mergeTableController().tableEvents()) {
        if (!event->isEventActive()) continue;
        const std::vector<MergeItemPtr> missing = tryToGetGeneratorsForAdding(*event);
        adding.insert(adding.end(), missing.begin(), missing.end());
    }
    for (const MergeItemPtr& generator : adding) {
        // Searched anew for each generator, because the one placed before has taken its cell.
        MergeCell* cell = gameRunner_.mergeMechanics().findNearestFreeCell(Point(0, 0));
        if (!cell) continue;
        cell->content = gameRunner_.mergeRules().createCellContent(generator);
        gameRunner_.animationsLogic().createMergeResult(*cell, cell->coordinates());
    }
}

std::vector<MergeItemPtr> MergeTableEventsLogic::tryToGetGeneratorsForAdding(ITableEvent& event) {
    if (event.areAllGeneratorsAdded()) return {};
    const std::vector<MergeItemPtr> generators = event.eventGenerators();
    const IMergeTableController& controller = gameRunner_.mergeTableController();
    std::vector<MergeItemPtr> missing;
    std::size_t present = 0;
    for (const MergeItemPtr& generator : distinctGenerators(generators)) {
        // A negative count is raised to 0 first; converted to unsigned it would be huge and hide
        // missing copies.
        const auto onBoard =
            static_cast<std::size_t>(std::max(0, controller.getItemsAmountFromTableOrInventory(generator.get())));
        // A generator listed several times is wanted that many times. With A, A, B listed and one
        // A present, one A and one B are returned and present ends at 1 of 3.
        const auto wanted = static_cast<std::size_t>(
            std::count_if(generators.begin(), generators.end(), [&generator](const MergeItemPtr& entry) {
                return entry && entry->serializeId() == generator->serializeId();
            }));
        for (std::size_t copy = onBoard; copy < wanted; ++copy) missing.push_back(generator);
        present += onBoard;
    }
    // Nothing is placed yet, so copies returned now are counted on a later pass. An empty list
    // sets the flag at once, as 0 equals 0.
    event.setAreAllGeneratorsAdded(present == generators.size());
    event.setAreAllGeneratorsRemoved(false);
    return missing;
}

TableEventData MergeTableEventsLogic::tryToGetElementsForRemoving(ITableEvent& event) {
    if (event.areAllGeneratorsRemoved()) return {};
    TableEventData found;
    MergeTable& table = gameRunner_.currentTable();
    const MergeRules& rules = gameRunner_.mergeRules();
    for (const MergeItemPtr& generator : distinctGenerators(event.eventGenerators())) {
        const std::vector<std::string> groups = groupsToClear(*generator);
        for (const std::string& group : groups) {
            for (MergeCell& cell : table) {
                if (cell.content && cell.content->item && !rules.isBlockedContent(&cell) &&
                    cell.content->item->groupId == group) {
                    found.tableContent.push_back(&cell);
                }
            }
        }
        for (const std::string& group : groups) {
            for (const MergeCellContentPtr& entry : table.inventory) {
                if (entry && entry->item && entry->item->groupId == group) found.inventoryContent.push_back(entry);
            }
        }
    }
    // A pass that finds something leaves the flag clear, so the next pass looks again.
    event.setAreAllGeneratorsRemoved(!found.isInitialized());
    event.setAreAllGeneratorsAdded(false);
    return found;
}

}  // namespace bw
