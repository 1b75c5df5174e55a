/*
 * Fits a widget around its grid whenever the grid reports a reposition. awake subscribes
 * onGridChanged, which sizes the widget, shifts the grid and then updates the tables and anchors
 * that depend on the new size.
 */
#include "shell/widgets/widget_size_fit_grid.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widget_anchors.h"

namespace bw {

void WidgetSizeFitGrid::awake() {
    if (ui::Grid* grid = _grid.get()) {
        grid->onReposition().add([self = engine::Ref<WidgetSizeFitGrid>(this)] {
            if (WidgetSizeFitGrid* alive = self.get()) alive->onGridChanged();
        });
    }
}

ui::Widget* WidgetSizeFitGrid::widget() {
    if (!widget_) widget_ = getComponent<ui::Widget>();
    return widget_.get();
}

void WidgetSizeFitGrid::onGridChanged() {
    ui::Grid* grid = _grid.get();
    if (!grid) return;
    const auto children = static_cast<float>(grid->gameObject().childCount());
    const int width = paddingLeft + paddingRight + static_cast<int>(grid->cellWidth());
    // With three children, 100x40 cells and paddings of 10 top, 20 bottom, 5 left and 15 right,
    // the widget becomes 120x150 and the grid moves to (-5, 5). An empty grid leaves only the
    // vertical paddings as height.
    const int height = paddingTop + paddingBottom + static_cast<int>(grid->cellHeight() * children);
    engine::Transform& placement = grid->gameObject().transform();
    placement.setLocalPosition({static_cast<float>(paddingLeft - paddingRight) / 2.0f,
                                static_cast<float>(paddingBottom - paddingTop) / 2.0f, placement.localPosition().z});
    if (ui::Widget* fitted = widget()) fitted->setSize(width, height);
    // Runs after setSize, so that the tables lay out with the new size.
    for (const engine::Ref<ui::Table>& table : notifyTableOnResize) {
        if (ui::Table* alive = table.get()) alive->reposition();
    }
    if (ui::WidgetAnchors* anchors = getComponent<ui::WidgetAnchors>()) anchors->updateAnchors();
}

}  // namespace bw
