/*
 * Measures all the children first and places them afterwards, since a cell in the last row can
 * still widen a column used by the first. Listeners are notified once every cell is in place.
 */
#include "platform/ui/table.h"

#include "platform/engine/game_object.h"
#include "platform/ui/widget_bounds.h"

#include <algorithm>
#include <vector>

namespace bw::ui {

void Table::reposition() {
    struct Cell {
        engine::GameObject* child;
        render::RectF bounds;  // in the child's own space
    };
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject* child = gameObject().child(i);
        if (hideInactive_ && !child->activeSelf()) continue;
        // A child without widgets still takes up a cell, with empty bounds.
        cells.push_back({child, relativeWidgetBounds(*child, *child).value_or(render::RectF{})});
    }
    // At least 1, so an empty table does not divide by zero below.
    const std::size_t perRow =
        columns_ > 0 ? static_cast<std::size_t>(columns_) : std::max<std::size_t>(cells.size(), 1);
    // Rounds up: 7 cells at 3 per row give 3 rows.
    const std::size_t rows = (cells.size() + perRow - 1) / perRow;
    std::vector<float> widths(perRow, 0.0f);
    std::vector<float> heights(rows, 0.0f);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        widths[i % perRow] = std::max(widths[i % perRow], cells[i].bounds.width);
        heights[i / perRow] = std::max(heights[i / perRow], cells[i].bounds.height);
    }

    std::vector<float> columnLeft(perRow, 0.0f);
    for (std::size_t c = 0; c < perRow; ++c) {
        // With padding 5 and widths 100 and 40, the columns start at 5 and 115.
        columnLeft[c] = c == 0 ? padding_.x : columnLeft[c - 1] + widths[c - 1] + 2.0f * padding_.x;
    }
    float rowStart = padding_.y;  // distance from the origin to the row's near edge
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < perRow && r * perRow + c < cells.size(); ++c) {
            const Cell& cell = cells[r * perRow + c];
            engine::Transform& placed = cell.child->transform();
            // Subtracting the bounds' edge makes up for the child's pivot: with bounds from -20 to
            // 20 and rowStart 5, Down gives -25 (top edge at -5) and Up gives 25 (bottom edge at
            // 5).
            const float y =
                direction_ == TableDirection::Down ? -rowStart - cell.bounds.bottom() : rowStart - cell.bounds.y;
            placed.setLocalPosition({columnLeft[c] - cell.bounds.x, y, placed.localPosition().z});
        }
        rowStart += heights[r] + 2.0f * padding_.y;
    }
    onReposition_.notify();
}

}  // namespace bw::ui
