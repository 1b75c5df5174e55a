/*
 * Builds a clipped, vertically scrolling area from two sibling objects, a coloured backdrop and
 * the view that holds the rows. The returned pointers refer to objects and components placed under
 * the parent.
 */
#include "shell/widgets/vertical_scroll_view.h"

#include "platform/ui/box_collider.h"
#include "platform/ui/drag_scroll_view.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "shell/loading_scene/plain_widgets.h"

namespace bw {

VerticalScrollView addVerticalScrollView(engine::GameObject& parent, float y, int width, int height,
                                         render::Color backdrop, int depth) {
    engine::GameObject& behind = placeObject("Backdrop", parent, 0.0f, y);
    addBlock(behind, width, height, backdrop, depth);
    // The collider lets the backdrop receive drags.
    behind.addComponent<ui::BoxCollider>();
    engine::GameObject& view = placeObject("ScrollView", parent, 0.0f, y);
    auto* panel = view.addComponent<ui::Panel>();
    panel->setClipping(ui::Clipping::Rect);
    panel->setClipRegion({0.0f, 0.0f}, {static_cast<float>(width), static_cast<float>(height)});
    auto* scroll = view.addComponent<ui::ScrollView>();
    scroll->setMovement(ui::ScrollMovement::Vertical);
    // Comes last because it needs the scroll view, which lives on the other object; it passes
    // drags on the backdrop to it.
    behind.addComponent<ui::DragScrollView>()->setScrollView(scroll);
    return {&view, panel, scroll};
}

}  // namespace bw
