/*
 * Places a grid's children by writing their local positions. reposition collects the children that
 * take a cell, derives columns and rows from the line limit, and offsets the block by the pivot
 * before it notifies listeners. setCellSize only stores the size, so the children stay put until
 * reposition runs again.
 */
#include "platform/ui/grid.h"

#include "platform/engine/game_object.h"

#include <algorithm>
#include <vector>

namespace bw::ui {

void Grid::setCellSize(float width, float height) {
    cellWidth_ = width;
    cellHeight_ = height;
}

void Grid::reposition() {
    std::vector<engine::GameObject*> cells;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject* child = gameObject().child(i);
        if (!hideInactive_ || child->activeSelf()) cells.push_back(child);
    }
    const int count = static_cast<int>(cells.size());
    const int perLine = maxPerLine_ > 0 ? maxPerLine_ : std::max(count, 1);
    // Rounds up, so 7 cells at 3 per line make 3 lines. perLine is at least 1, so an empty grid
    // divides without trouble and gets 0 lines.
    const int lines = (count + perLine - 1) / perLine;
    const int alongLine = std::min(count, perLine);
    const int columns = arrangement_ == GridArrangement::Horizontal ? alongLine : lines;
    const int rows = arrangement_ == GridArrangement::Horizontal ? lines : alongLine;

    // Cell centres run right and down from the origin; the pivot moves the block of centres.
    const render::Vec2 pivot = pivotOffset(pivot_);
    // Counts the gaps between centres, not the cells: 3 columns of 200 with pivot x 0.5 shift by
    // -200, giving centres at -200, 0 and 200.
    const float shiftX = -pivot.x * cellWidth_ * static_cast<float>(std::max(columns - 1, 0));
    const float shiftY = (1.0f - pivot.y) * cellHeight_ * static_cast<float>(std::max(rows - 1, 0));
    for (int i = 0; i < count; ++i) {
        const int along = i % perLine;
        const int across = i / perLine;
        const int column = arrangement_ == GridArrangement::Horizontal ? along : across;
        const int row = arrangement_ == GridArrangement::Horizontal ? across : along;
        engine::Transform& cell = cells[i]->transform();
        cell.setLocalPosition({shiftX + cellWidth_ * static_cast<float>(column),
                               shiftY - cellHeight_ * static_cast<float>(row), cell.localPosition().z});
    }
    onReposition_.notify();
}

}  // namespace bw::ui
