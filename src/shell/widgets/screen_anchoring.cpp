/*
 * Finds or adds a widget's anchors and ties them to the UI root above it.
 */
#include "shell/widgets/screen_anchoring.h"

#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"
#include "shell/tween/find_or_add_component.h"

namespace bw {

ui::WidgetAnchors* widgetAnchorsOf(engine::GameObject& object) {
    if (!object.getComponent<ui::Widget>()) return nullptr;
    return &findOrAddComponent<ui::WidgetAnchors>(object);
}

void anchorToScreen(ui::WidgetAnchors& anchors) {
    ui::UiRoot* root = ui::UiRoot::of(anchors.gameObject());
    // Without a root, the update mode and the anchor target both stay as they were.
    if (!root) return;
    anchors.setUpdateMode(ui::AnchorUpdate::OnUpdate);
    anchors.setAnchor(&root->gameObject());
}

}  // namespace bw
