/*
 * Forwards presses and drags to a scroll view that is looked up at each event, so a new parent or
 * a newly set view counts at once; an inactive view gets nothing.
 */
#include "platform/ui/drag_scroll_view.h"

#include "platform/engine/game_object.h"
#include "platform/ui/scroll_view.h"

namespace bw::ui {

ScrollView* DragScrollView::scrollView() const {
    if (ScrollView* view = scrollView_.get()) return view;
    return getComponentInParent<ScrollView>();
}

void DragScrollView::onPress(bool pressed, const PointerEvent& event) {
    if (ScrollView* view = scrollView(); view && view->isActiveAndEnabled()) view->press(pressed, event);
}

void DragScrollView::onDrag(const PointerEvent& event) {
    if (ScrollView* view = scrollView(); view && view->isActiveAndEnabled()) view->drag(event);
}

}  // namespace bw::ui
