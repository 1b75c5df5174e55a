#pragma once

#include "platform/engine/component.h"
#include "platform/render/geometry.h"
#include "platform/ui/notifier.h"

namespace bw::ui {

// Down: rows run down from the table's origin; Up: they run up from it.
enum class TableDirection { Down, Up };

// Lays its children out in sibling order in rows of `columns` cells, each cell as large as the widgets of its
// child: a column is as wide as its widest cell and a row as high as its highest. Each child's widgets meet
// the top-left corner of their cell (bottom-left for Up); cells are kept `padding` apart from each other and
// from the origin on every side. Repositions at start and when asked.
class Table : public engine::Component {
public:
    // Cells per row; 0: one row.
    int columns() const { return columns_; }
    void setColumns(int columns) { columns_ = columns > 0 ? columns : 0; }
    TableDirection direction() const { return direction_; }
    void setDirection(TableDirection direction) { direction_ = direction; }
    render::Vec2 padding() const { return padding_; }
    void setPadding(render::Vec2 padding) { padding_ = padding; }
    bool hideInactive() const { return hideInactive_; }
    void setHideInactive(bool hide) { hideInactive_ = hide; }

    void reposition();
    Notifier<>& onReposition() { return onReposition_; }

protected:
    void start() override { reposition(); }

private:
    int columns_ = 0;
    TableDirection direction_ = TableDirection::Down;
    render::Vec2 padding_{};
    bool hideInactive_ = true;
    Notifier<> onReposition_;
};

}  // namespace bw::ui
