#pragma once

#include <utility>
#include <vector>

#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/merge_tables_manager.h"
#include "support/board/board_game_harness.h"
#include "support/board/tables_fixture.h"

namespace bw::test {

using BoardContents = std::vector<std::pair<Point, MergeCellContentPtr>>;

inline MergeCellContentPtr contentOf(std::string_view groupId, std::int32_t level,
                                     BlockingLayerType layer = BlockingLayerType::None) {
    auto content = std::make_shared<MergeCellContent>(MergeItemsCatalogue::current().getItem(groupId, level));
    content->blockingLayers = layer;
    return content;
}

// A running game on the main board of a fresh record; the playable rows of a new player are 2 to 4.
class BoardGameFixture : public TablesFixture {
protected:
    // Saves an empty main board holding the contents (and the inventory's), then starts the game on it.
    void startWith(const BoardContents& contents, const std::vector<MergeCellContentPtr>& inventory = {}) {
        startManagers();
        MergeTable board(7, 9);
        board.inventoryCapacity = 3;
        board.mergesSinceLastBubble = mergesSinceLastBubble;
        for (const auto& [point, content] : contents) board.getCell(point)->content = content;
        board.inventory = inventory;
        mainController().setNewTable(board, PendingActionMode::SaveLater);
        harness.start(MergeTablesManager::Instance().getMainTableController());
    }
    // The board's saved revision; each save makes a new one.
    crypto::Guid revision() { return mainController().lastRevision(); }
    // The item id of the controller's saved board at the cell.
    std::string savedItemAt(Point cell) {
        const MergeCell* found = mainController().lastTable().value()->getCell(cell);
        return found && found->content ? found->content->item->serializeId() : "";
    }

    // The saved board's merge count when the game starts.
    std::int32_t mergesSinceLastBubble = 0;
    BoardGameHarness harness;
};

}  // namespace bw::test
