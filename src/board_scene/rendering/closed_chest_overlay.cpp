/*
 * Sizes, layers and pulses the chest's pin. The root and the pin get the same scaled size, and
 * references that are not set are skipped.
 */
#include "board_scene/rendering/closed_chest_overlay.h"

#include "board_scene/rendering/overlay_size.h"

namespace bw {

void ClosedChestWidget::setWidth(int width) {
    const int size = overlayRootSize(width, SIZE_SCALE);
    for (ui::Widget* each : {rootWidget.get(), static_cast<ui::Widget*>(pin.get())})
        if (each) each->setWidth(size);
}

void ClosedChestWidget::setHeight(int height) {
    const int size = overlayRootSize(height, SIZE_SCALE);
    for (ui::Widget* each : {rootWidget.get(), static_cast<ui::Widget*>(pin.get())})
        if (each) each->setHeight(size);
}

void ClosedChestWidget::setDepth(int depth) {
    // One above the given depth, so the pin is drawn over what lies at that depth.
    if (pin) pin->setDepth(depth + 1);
}

void ClosedChestWidget::togglePin(bool showPin) {
    // Without a pin the flag stays as it was, so a later call can still take effect.
    if (isPinVisible == showPin || !pin) return;
    isPinVisible = showPin;
    pin->gameObject().setActive(showPin);
    if (!showPin || !tween || !pinNode) return;
    // Hiding doesn't stop the pulse, so an earlier one must go first or two would scale the same
    // node.
    tween->stopAllActions(pinNode.get());
    // Three swells and a pause: 5 * 0.3 + 0.6 + 2.0 = 4.1 per round. It ends at scale 1.0, so the
    // next round starts without a jump.
    TweenActionPtr pulse = UTweenAction::ScaleTo(0.3f, 1.2f);
    pulse->then(UTweenAction::ScaleTo(0.3f, 1.0f))
        ->then(UTweenAction::ScaleTo(0.3f, 1.2f))
        ->then(UTweenAction::ScaleTo(0.3f, 1.0f))
        ->then(UTweenAction::ScaleTo(0.3f, 1.2f))
        ->then(UTweenAction::ScaleTo(0.6f, 1.0f))
        ->then(UTweenAction::DelayTime(2.0f));
    tween->runAction(pinNode.get(), UTweenAction::RepeatForever(pulse));
}

}  // namespace bw
