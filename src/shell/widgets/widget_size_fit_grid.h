#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/grid.h"
#include "platform/ui/table.h"
#include "platform/ui/widget.h"

#include <vector>

namespace bw {

// Sizes the widget on its object to hold its grid (one cell wide, a cell high per child of the grid) plus the
// paddings, centres the grid inside the paddings, and has the listed tables make room, each time the grid
// repositions.
class WidgetSizeFitGrid : public engine::Component {
public:
    // Nothing without a grid.
    void onGridChanged();
    ui::Widget* widget();

    engine::Ref<ui::Grid> _grid;
    std::vector<engine::Ref<ui::Table>> notifyTableOnResize;
    int paddingTop = 0;
    int paddingBottom = 0;
    int paddingLeft = 0;
    int paddingRight = 0;

protected:
    void awake() override;

private:
    engine::Ref<ui::Widget> widget_;
};

}  // namespace bw
