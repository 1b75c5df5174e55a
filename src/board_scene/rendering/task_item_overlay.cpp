/*
 * Sizes, layers and fades the task mark. The root and the sprite get a size reduced through
 * overlayRootSize, while the background keeps the full size it is given. Any of the references may
 * be empty and is then skipped.
 */
#include "board_scene/rendering/task_item_overlay.h"

#include "board_scene/rendering/overlay_size.h"

namespace bw {

void TaskItemOverlayWidget::setWidth(int width) {
    const int size = overlayRootSize(width, SIZE_SCALE);
    for (ui::Widget* each : {rootWidget.get(), static_cast<ui::Widget*>(sprite.get())})
        if (each) each->setWidth(size);
    if (background) background->setWidth(width);
}

void TaskItemOverlayWidget::setHeight(int height) {
    const int size = overlayRootSize(height, SIZE_SCALE);
    for (ui::Widget* each : {rootWidget.get(), static_cast<ui::Widget*>(sprite.get())})
        if (each) each->setHeight(size);
    if (background) background->setHeight(height);
}

void TaskItemOverlayWidget::setDepth(int depth) {
    if (sprite) sprite->setDepth(depth + 2);
    // The background ignores the item's depth, so it stays beneath neighbouring items as well as
    // its own.
    if (background) background->setDepth(0);
}

void TaskItemOverlayWidget::setVisible(bool visible) {
    if (!tween || !node) return;
    // A fade still running has to be stopped first, or a quick hide and show would leave two
    // actions driving the same alpha.
    tween->stopAllActionsByField(node.get(), UTweenAction::Field::AlphaWidget);
    tween->runAction(node.get(), UTweenAction::FadeToWidget(0.1f, visible ? 1.0f : 0.0f));
}

void TaskItemOverlayRenderer::setWidgetVisible(bool visible) {
    if (TaskItemOverlayWidget* widget = itemWidget()) widget->setVisible(visible);
}

}  // namespace bw
