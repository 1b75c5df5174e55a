#pragma once

#include "platform/engine/game_object.h"
#include "platform/render/color.h"

namespace bw {

namespace ui {
class Panel;
class ScrollView;
}  // namespace ui

// A vertically scrolling list area: a backdrop of the given colour (a drag on it scrolls too) and above it the
// clipping view that holds the rows.
struct VerticalScrollView {
    engine::GameObject* view;
    ui::Panel* panel;
    ui::ScrollView* scroll;
};

// Places the backdrop "Backdrop" and the view "ScrollView", both `width` x `height` and centred at (0, `y`) of
// `parent`; the backdrop is drawn at `depth`.
VerticalScrollView addVerticalScrollView(engine::GameObject& parent, float y, int width, int height,
                                         render::Color backdrop, int depth);

}  // namespace bw
