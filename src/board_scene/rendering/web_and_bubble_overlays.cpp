/*
 * Applies size and depth to the web and bubble overlays and runs the bubble's pulse. Sizes are
 * passed on unscaled, unlike those of the task and timer overlays. Depths start at +5, which puts
 * these layers above the +2 and +3 those overlays use for the same item depth.
 */
#include "board_scene/rendering/web_and_bubble_overlays.h"

namespace bw {

void BlockedWebWidget::setWidth(int width) {
    for (ui::Widget* each :
         {root.get(), static_cast<ui::Widget*>(layer0.get()), static_cast<ui::Widget*>(layer1.get())})
        if (each) each->setWidth(width);
}

void BlockedWebWidget::setHeight(int height) {
    for (ui::Widget* each :
         {root.get(), static_cast<ui::Widget*>(layer0.get()), static_cast<ui::Widget*>(layer1.get())})
        if (each) each->setHeight(height);
}

void BlockedWebWidget::setDepth(int depth) {
    if (layer0) layer0->setDepth(depth + 5);
    // One step above layer0, so the order of the two layers is fixed.
    if (layer1) layer1->setDepth(depth + 6);
}

void BubbleWidget::setWidth(int width) {
    for (ui::Widget* each :
         {root.get(), static_cast<ui::Widget*>(layer0.get()), static_cast<ui::Widget*>(videoIcon.get())})
        if (each) each->setWidth(width);
}

void BubbleWidget::setHeight(int height) {
    for (ui::Widget* each :
         {root.get(), static_cast<ui::Widget*>(layer0.get()), static_cast<ui::Widget*>(videoIcon.get())})
        if (each) each->setHeight(height);
}

void BubbleWidget::setDepth(int depth) {
    if (layer0) layer0->setDepth(depth + 5);
    if (videoIcon) videoIcon->setDepth(depth + 10);
}

void BubbleWidget::startPulseAnimation() {
    if (!tween || !node) return;
    TweenActionPtr pulse = UTweenAction::ScaleTo(1.0f, 1.2f);
    // The second step returns to scale 1.0, so each repeat starts where the last one ended. One
    // cycle takes two seconds: one up to 1.2 and one back.
    pulse->then(UTweenAction::ScaleTo(1.0f, 1.0f));
    tween->runAction(node.get(), UTweenAction::RepeatForever(pulse));
}

void BubbleWidget::setVideoBubble(bool /*active*/) {
    if (videoIcon) videoIcon->gameObject().setActive(false);
}

}  // namespace bw
