#pragma once

#include <optional>
#include <vector>

#include "core/json/json_object.h"
#include "game/board/model/merge_cell_content.h"
#include "game/board/model/player_merge_table.h"

namespace bw {

// Writes the stored form of one board again after every change. A cell whose content stores the same values
// as at the last write keeps its stored object, so a move writes anew only the cells it changed. The stored
// objects are shared between the writes and are never changed afterwards.
class StoredBoardWriter {
public:
    // Equal to board.toJSON().
    JSONObject write(const PlayerMergeTable& board);

private:
    struct WrittenCell {
        std::optional<MergeCellContent::StoredValues> content;
        std::optional<JSONObject> stored;
    };

    std::vector<WrittenCell> cells_;
};

}  // namespace bw
