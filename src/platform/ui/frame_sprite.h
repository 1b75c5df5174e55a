#pragma once

#include "platform/ui/sprite.h"

namespace bw::ui {

// A sprite drawn as a frame: nine pieces whose corners keep `border` image pixels (times the pixel size) however
// the widget stretches; edges stretch along their side, the centre both ways. A placeholder is drawn whole.
class FrameSprite : public Sprite {
public:
    float border() const { return border_; }
    void setBorder(float pixels);

    void draw(const WidgetDrawContext& context) override;

private:
    float border_ = 0.0f;
};

}  // namespace bw::ui
