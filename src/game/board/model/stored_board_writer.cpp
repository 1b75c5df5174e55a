/*
 * Remembers each cell's stored values and JSON by position, and rebuilds the JSON only where the
 * values differ.
 */
#include "game/board/model/stored_board_writer.h"

#include "core/json/json_array.h"

#include <utility>

namespace bw {

JSONObject StoredBoardWriter::write(const PlayerMergeTable& board) {
    const MergeTable& table = board.table;
    const auto cellCount = static_cast<std::size_t>(table.end() - table.begin());
    // A different cell count discards everything remembered.
    if (cells_.size() != cellCount) cells_.assign(cellCount, {});
    JSONArray storedCells;
    std::size_t index = 0;
    for (const MergeCell& cell : table) {
        WrittenCell& written = cells_[index++];
        std::optional<MergeCellContent::StoredValues> content;
        if (cell.content) content = cell.content->storedValues();
        // On a first write an empty cell already equals the default content, so only the stored
        // check gets its object built before it is dereferenced below.
        if (!written.stored || written.content != content) {
            written.stored = MergeCell::toJSON(content);
            written.content = std::move(content);
        }
        storedCells.Add(*written.stored);
    }
    return board.toJSON(table.toJSON(storedCells));
}

}  // namespace bw
