#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/sprite.h"

#include <string_view>

namespace bw {

// A background picture scaled so that it covers the screen in both directions; it scales again whenever the
// widget's height changes. The widget itself is anchored over the screen.
class FullScreenBackground : public engine::Component {
public:
    // Nothing without the widget or the sprite.
    void setBackground(std::string_view sprite);
    void refresh();

    engine::Ref<ui::Sprite> background;

protected:
    void awake() override;
    void start() override { refresh(); }
    void update() override { refresh(); }

private:
    int lastHeight_ = -1;
};

}  // namespace bw
