/*
 * Turns a value into the part of the foreground image to draw; each setter stores its input and
 * reapplies the region, so they may be called in any order.
 */
#include "platform/ui/progress_bar.h"

#include <algorithm>
#include <cmath>

namespace bw::ui {

void ProgressBar::setValue(float value) {
    // clamp would let a NaN through, since comparisons with it are false, hence the separate test.
    value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    apply();
}

void ProgressBar::setForeground(ImageWidget* foreground) {
    foreground_ = foreground;
    apply();
}

void ProgressBar::setFillDirection(FillDirection direction) {
    direction_ = direction;
    apply();
}

void ProgressBar::apply() {
    ImageWidget* foreground = foreground_.get();
    if (!foreground) return;
    // Only the edge that the fill moves is set: at 0.25, LeftToRight sets right to 0.25 and
    // RightToLeft sets left to 0.75.
    DrawRegion region;
    switch (direction_) {
        case FillDirection::LeftToRight:
            region.right = value_;
            break;
        case FillDirection::RightToLeft:
            region.left = 1.0f - value_;
            break;
        case FillDirection::BottomToTop:
            region.top = value_;
            break;
        case FillDirection::TopToBottom:
            region.bottom = 1.0f - value_;
            break;
    }
    foreground->setDrawRegion(region);
}

}  // namespace bw::ui
