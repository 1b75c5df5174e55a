/*
 * Waits two frames, then repositions the table before resetting the scroll, so the reset sees the
 * new layout; missing widgets are skipped.
 */
#include "board_scene/item_info/scroll_layout.h"

namespace bw::ScrollLayout {

engine::Routine resetAfterOpening(engine::Ref<ui::Table> table, engine::Ref<ui::ScrollView> scrollView) {
    co_await engine::WaitFrame{};
    co_await engine::WaitFrame{};
    if (ui::Table* grid = table.get()) grid->reposition();
    if (ui::ScrollView* scroll = scrollView.get()) scroll->resetPosition();
}

}  // namespace bw::ScrollLayout
