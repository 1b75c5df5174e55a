#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

namespace ui {
class Sprite;
class Widget;
}  // namespace ui

// Keeps a background sprite as tall as a parent widget, checked every frame.
class FullScreenHeight : public engine::Component {
public:
    // The background's own aspect is switched off: its height alone follows the parent.
    void setBackground(ui::Sprite* background);
    void setParentToAdjust(ui::Widget* parent) { parentToAdjust_ = parent; }
    int lastHeightAdjusted() const { return lastHeightAdjusted_; }

    void refreshHeight();

protected:
    void start() override { refreshHeight(); }
    void update() override { refreshHeight(); }

private:
    engine::Ref<ui::Sprite> background_;
    engine::Ref<ui::Widget> parentToAdjust_;
    int lastHeightAdjusted_ = -1;
};

}  // namespace bw
