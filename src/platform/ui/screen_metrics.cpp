/*
 * Pure arithmetic on the screen's pixel size: one function derives the UI scale from the width,
 * the other a centred content area.
 */
#include "platform/ui/screen_metrics.h"

#include <cmath>

namespace bw::ui {

UiScale fitToWidth(render::PixelSize screen) {
    if (screen.width <= 0 || screen.height <= 0) return {};
    const float pixelsPerUnit = static_cast<float>(screen.width) / static_cast<float>(kDesignWidth);
    // A 1440 by 2560 screen gives 1.333 pixels per unit and an active height of 1920.
    return {pixelsPerUnit, static_cast<int>(std::lround(static_cast<float>(screen.height) / pixelsPerUnit))};
}

render::RectF safeArea(render::PixelSize screen) {
    const auto width = static_cast<float>(screen.width);
    const auto height = static_cast<float>(screen.height);
    render::RectF area{0.0f, 0.0f, width, height};
    if (screen.height > 0 && width / height > 0.5f) {
        // At 1600 by 2000 the margin is 300, leaving x 300 to 1300.
        const float margin = std::floor((width - height * 0.5f) * 0.5f);
        area.x += margin;
        area.width -= 2.0f * margin;
    }
    return area;
}

}  // namespace bw::ui
