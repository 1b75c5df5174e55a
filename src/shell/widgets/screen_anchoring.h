#pragma once

#include "platform/engine/game_object.h"
#include "platform/ui/widget_anchors.h"

namespace bw {

// The widget anchors of a widget's object, added when it has none; none when the object has no widget.
ui::WidgetAnchors* widgetAnchorsOf(engine::GameObject& object);

// Full-screen anchoring: all four edges on those of the UI root above the widget (the screen), kept there
// every frame. Nothing without a UI root above.
void anchorToScreen(ui::WidgetAnchors& anchors);

}  // namespace bw
