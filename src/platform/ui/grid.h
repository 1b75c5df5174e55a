#pragma once

#include "platform/engine/component.h"
#include "platform/ui/notifier.h"
#include "platform/ui/pivot.h"

namespace bw::ui {

// Horizontal: cells fill a row left to right, then the next row below; Vertical: a column top to bottom,
// then the next column to the right.
enum class GridArrangement { Horizontal, Vertical };

// Places its children, in sibling order, at the centres of equal cells: the first at the grid's origin, the
// next one cell width to the right (or one cell height down). The pivot says which point of the block of
// cell centres sits at the origin. Repositions at start and when asked.
class Grid : public engine::Component {
public:
    GridArrangement arrangement() const { return arrangement_; }
    void setArrangement(GridArrangement arrangement) { arrangement_ = arrangement; }
    float cellWidth() const { return cellWidth_; }
    float cellHeight() const { return cellHeight_; }
    void setCellSize(float width, float height);
    // Cells per row (or column) before the next one starts; 0: no limit.
    int maxPerLine() const { return maxPerLine_; }
    void setMaxPerLine(int count) { maxPerLine_ = count > 0 ? count : 0; }
    Pivot pivot() const { return pivot_; }
    void setPivot(Pivot pivot) { pivot_ = pivot; }
    // Whether inactive children are left out (and take no cell).
    bool hideInactive() const { return hideInactive_; }
    void setHideInactive(bool hide) { hideInactive_ = hide; }

    void reposition();
    // Raised after each reposition.
    Notifier<>& onReposition() { return onReposition_; }

protected:
    void start() override { reposition(); }

private:
    GridArrangement arrangement_ = GridArrangement::Horizontal;
    float cellWidth_ = 200.0f;
    float cellHeight_ = 200.0f;
    int maxPerLine_ = 0;
    Pivot pivot_ = Pivot::TopLeft;
    bool hideInactive_ = true;
    Notifier<> onReposition_;
};

}  // namespace bw::ui
