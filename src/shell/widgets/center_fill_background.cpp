/*
 * Sets the picture's height from the screen's shape at start, and again whenever refresh is
 * called.
 */
#include "shell/widgets/center_fill_background.h"

#include "core/utils/rounding.h"
#include "platform/engine/log.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"

#include <algorithm>
#include <cmath>

namespace bw {

void CenterFillBackground::refresh() {
    ui::Sprite* picture = background.get();
    ui::UiRoot* uiRoot = root.get();
    const int spriteWidth = picture ? picture->imageWidth() : 0;
    const int spriteHeight = picture ? picture->imageHeight() : 0;
    // A missing picture counts as size 0, so this check also covers the null pointer used below.
    if (!uiRoot || spriteWidth <= 0 || spriteHeight <= 0) {
        engine::Log::error("An attribute was not set");
        return;
    }
    const render::PixelSize screen = uiRoot->screenSize();
    const float activeHeight = static_cast<float>(uiRoot->activeHeight());
    const float neededWidth = activeHeight * static_cast<float>(screen.width) / static_cast<float>(screen.height) +
                              static_cast<float>(kMargin);
    float height = activeHeight;
    // With active height 1000, a 1600 x 1000 screen needs width 1610; a square image now 1000 wide
    // gets height 1610, set as 1620 with the margin.
    if (neededWidth > static_cast<float>(picture->width())) {
        const float aspect = static_cast<float>(spriteWidth) / static_cast<float>(spriteHeight);
        height = std::max(neededWidth / aspect, activeHeight);
    }
    picture->setHeight(static_cast<int>(roundHalfToEven(height)) + kMargin);
}

}  // namespace bw
