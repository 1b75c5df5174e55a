#pragma once

#include <cstdint>
#include <vector>

#include "core/json/json_array.h"
#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "game/board/model/generic_table.h"
#include "game/board/model/merge_cell.h"
#include "game/board/model/merge_cell_content.h"

namespace bw {

// A merge board: the grid, the contents waiting to be placed, the inventory and the merge counter since
// the last bubble. Copies would share contents, so a board is moved or cloned.
class MergeTable : public GenericTable<MergeCell>, public ITable, public IJsonSupport {
public:
    // The largest side a stored board may have; the catalogue's boards are far smaller.
    static constexpr std::int32_t kMaxSide = 64;

    MergeTable() = default;
    MergeTable(std::int32_t width, std::int32_t height) : GenericTable(width, height) {}
    MergeTable(MergeTable&&) noexcept = default;
    MergeTable& operator=(MergeTable&&) noexcept = default;
    MergeTable(const MergeTable&) = delete;
    MergeTable& operator=(const MergeTable&) = delete;

    std::int32_t width() const override { return GenericTable::width(); }
    std::int32_t height() const override { return GenericTable::height(); }
    bool shouldRenderCell(Point point) const override { return isOnGrid(point.x, point.y); }

    std::vector<MergeCellContentPtr> pendingContent;
    std::int32_t mergesSinceLastBubble = 0;
    std::vector<MergeCellContentPtr> inventory;
    std::int32_t inventoryCapacity = 0;

    // A deep copy: every content cloned (new ids, no run-time info).
    MergeTable clone() const;
    // Moves the set respawn times of the grid's contents; pending content and inventory keep theirs.
    void propagateTime(std::int64_t timeDiff);

    JSONObject toJSON() const override;
    // The stored board with the given stored cells, in cell order.
    JSONObject toJSON(const JSONArray& storedCells) const;
    // Contents whose item the catalogue does not know are dropped; a side below 0 or beyond kMaxSide is logged
    // and the board reads as absent (0 x 0). Ends with normalize.
    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
