/*
 * Ties a widget's four edges to those of a root object.
 */
#include "shell/views/anchor_full_screen.h"

#include "platform/ui/ui_root.h"
#include "platform/ui/widget_anchors.h"
#include "shell/widgets/screen_anchoring.h"

namespace bw {

void AnchorFullScreen::AttachToRoot() {
    if (ui::UiRoot* root = ui::UiRoot::of(gameObject())) AttachTo(root->gameObject());
}

void AnchorFullScreen::AttachTo(engine::GameObject& root) {
    ui::WidgetAnchors* rect = widgetAnchorsOf(gameObject());
    if (!rect) return;
    const float padding = usePadding ? PADDING : 0.0f;
    rect->setUpdateMode(ui::AnchorUpdate::OnStart);
    // With padding, the first two offsets are -5 and the last two 5, which moves every edge
    // outward.
    rect->setAnchor(&root, -padding, -padding, padding, padding);
    rect->updateAnchors();
}

}  // namespace bw
