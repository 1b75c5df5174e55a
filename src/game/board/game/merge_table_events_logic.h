#pragma once

#include <vector>

#include "game/board/model/merge_cell.h"
#include "game/board/model/merge_cell_content.h"
#include "game/board/model/merge_item.h"

namespace bw {

class ITableEvent;
class MergeGameRunner;

// What a removal pass found of one table event: board cells and inventory entries of its groups.
struct TableEventData {
    std::vector<MergeCell*> tableContent;
    std::vector<MergeCellContentPtr> inventoryContent;

    bool isInitialized() const { return !tableContent.empty() || !inventoryContent.empty(); }
};

// The running game's passes over the board's table events: after each move, first what finished events left
// goes, then what active events lack is placed in the free cells nearest to (0, 0).
class MergeTableEventsLogic {
public:
    explicit MergeTableEventsLogic(MergeGameRunner& gameRunner) : gameRunner_(gameRunner) {}

    void initTableEvents();
    // True when anything was removed. Each cell and inventory entry goes once, also when two generators name
    // the same group.
    bool tryToRemoveTableEventsElements();
    // A generator without a free cell is skipped; the next move tries again.
    void tryToAddTableEventsGenerators();
    // The copies the board and inventory lack; nothing once all were found present.
    std::vector<MergeItemPtr> tryToGetGeneratorsForAdding(ITableEvent& event);
    // The unblocked cells and the inventory entries of the generators' own and produced groups; nothing once a
    // pass found none.
    TableEventData tryToGetElementsForRemoving(ITableEvent& event);

private:
    MergeGameRunner& gameRunner_;
};

}  // namespace bw
