/*
 * Finds a stored board inside a player's merge record by comparing the table id read from each
 * board's JSON; the pointer returned leads into the record itself, so writes through it change the
 * player's data.
 */
#include "game/board/tables/merge_entities_extensions.h"

#include <algorithm>

#include "game/board/tables/stored_board_json.h"

namespace bw {

RawJsonRecord* MergeEntitiesExtensions::getTable(MergePlayer& player, std::string_view tableId) {
    if (tableId.empty()) return nullptr;
    const auto found =
        std::find_if(player.mergeTables.begin(), player.mergeTables.end(),
                     [&](const RawJsonRecord& board) { return StoredBoardJson::tableId(board.json()) == tableId; });
    return found == player.mergeTables.end() ? nullptr : &*found;
}

}  // namespace bw
