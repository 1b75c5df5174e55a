/*
 * Scales a background picture so that it covers the screen and repeats this when the picture's
 * height changes. awake anchors the picture to the screen, and start and each update call refresh.
 * That compares the current height with lastHeight_ and passes the sprite's own name back through
 * setBackground.
 */
#include "shell/widgets/full_screen_background.h"

#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "shell/widgets/screen_anchoring.h"

#include <algorithm>
#include <string>

namespace bw {

void FullScreenBackground::awake() {
    if (ui::Sprite* picture = background.get()) {
        if (ui::WidgetAnchors* rect = widgetAnchorsOf(picture->gameObject())) anchorToScreen(*rect);
    }
}

void FullScreenBackground::setBackground(std::string_view sprite) {
    ui::Sprite* picture = background.get();
    if (!picture || sprite.empty()) return;
    picture->setSprite(sprite);
    const ui::UiRoot* uiRoot = ui::UiRoot::of(picture->gameObject());
    const render::PixelSize screen = uiRoot ? uiRoot->screenSize() : render::PixelSize{};
    const int spriteWidth = picture->imageWidth();
    const int spriteHeight = picture->imageHeight();
    // Guards the divisions below. The new sprite is already set by now, but its pixel size stays
    // as it was.
    if (screen.width <= 0 || screen.height <= 0 || spriteWidth <= 0 || spriteHeight <= 0) return;
    const float height = static_cast<float>(picture->height());
    // The larger of the two scales wins, so the picture may overflow but leaves no gap. With
    // height 1920, a 1080x1920 screen and a 1024x1024 sprite, the scales are 1.875 by height and
    // about 1.05 by width, so 1.875 is used.
    picture->setPixelSize(std::max(height / static_cast<float>(spriteHeight),
                                   height / static_cast<float>(screen.height) * static_cast<float>(screen.width) /
                                       static_cast<float>(spriteWidth)));
}

void FullScreenBackground::refresh() {
    ui::Sprite* picture = background.get();
    // lastHeight_ starts at -1, so the first refresh passes this test for a height of zero or
    // more.
    if (!picture || picture->height() == lastHeight_) return;
    setBackground(std::string(picture->spriteName()));
    lastHeight_ = picture->height();
}

}  // namespace bw
