/*
 * Pairs the pin's widget with the renderer that places it. The renderer names the template, whose
 * builder fills in the widget's references, and passes pin requests on to the widget.
 */
#pragma once

#include "board_scene/rendering/sprite_based_item_renderer.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// The pulsing pin of a closed chest; hidden when made.
class ClosedChestWidget : public engine::Component, public ISpriteBasedWidget {
public:
    static constexpr std::string_view kTypeName = "ClosedChestWidget";
    static constexpr float SIZE_SCALE = 0.8f;

    engine::Ref<ui::Widget> rootWidget;
    engine::Ref<ui::Sprite> pin;
    engine::Ref<UTweenable> pinNode;
    engine::Ref<UTweenManager> tween;
    // Mirrors the pin object's active state; change it through togglePin only.
    bool isPinVisible = false;

    void setWidth(int width) override;
    void setHeight(int height) override;
    void setDepth(int depth) override;
    // The pin's picture comes from the template, so an item sprite is ignored.
    void setSprite(const std::string& /*sprite*/) override {}
    void togglePin(bool showPin);
};

class ClosedChestRenderer : public SpriteBasedItemRenderer<ClosedChestWidget> {
public:
    std::string templateName() const override { return api().animationAssets().closedChestWidgetTemplate; }
    void togglePin(bool showPin) {
        // A request made while there is no widget is dropped, not remembered.
        if (ClosedChestWidget* widget = itemWidget()) widget->togglePin(showPin);
    }
};

}  // namespace bw
