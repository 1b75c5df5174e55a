/*
 * Copies the parent's height to the background only when it differs from the last one recorded, so
 * a frame without a change ends at the comparison.
 */
#include "shell/scenes/full_screen_height.h"

#include "platform/ui/sprite.h"

namespace bw {

void FullScreenHeight::setBackground(ui::Sprite* background) {
    background_ = background;
    if (background) background->setFixedAspect(false);
}

void FullScreenHeight::refreshHeight() {
    ui::Widget* parent = parentToAdjust_.get();
    if (!parent || parent->height() == lastHeightAdjusted_) return;
    lastHeightAdjusted_ = parent->height();
    if (ui::Sprite* background = background_.get()) background->setHeight(lastHeightAdjusted_);
}

}  // namespace bw
