/*
 * Declares two overlay widgets and, for each, a renderer that binds it to a template. The renderer
 * supplies the template's name and the widget type; the rest comes from SpriteBasedItemRenderer,
 * and size and depth reach the widget through the ISpriteBasedWidget setters.
 */
#pragma once

#include "board_scene/rendering/sprite_based_item_renderer.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// The web over a blocked content: two layers.
class BlockedWebWidget : public engine::Component, public ISpriteBasedWidget {
public:
    static constexpr std::string_view kTypeName = "BlockedWebWidget";

    // Receives width and height but no depth; setDepth moves only the layers.
    engine::Ref<ui::Widget> root;
    engine::Ref<ui::Sprite> layer0;
    engine::Ref<ui::Sprite> layer1;

    void setWidth(int width) override;
    void setHeight(int height) override;
    void setDepth(int depth) override;
    // The interface requires this setter, but the web looks the same whatever sprite name is
    // passed.
    void setSprite(const std::string& /*sprite*/) override {}
};

class BlockedWebRenderer : public SpriteBasedItemRenderer<BlockedWebWidget> {
public:
    std::string templateName() const override { return api().animationAssets().blockedWebTemplate; }
};

// The bubble over a bubble content; its video icon is always hidden.
class BubbleWidget : public engine::Component, public ISpriteBasedWidget {
public:
    static constexpr std::string_view kTypeName = "BubbleWidget";

    engine::Ref<ui::Widget> root;
    engine::Ref<ui::Sprite> layer0;
    // The object that the pulse scales. Without it or the tween manager, startPulseAnimation does
    // nothing.
    engine::Ref<UTweenable> node;
    engine::Ref<UTweenManager> tween;
    engine::Ref<ui::Sprite> videoIcon;

    void setWidth(int width) override;
    void setHeight(int height) override;
    void setDepth(int depth) override;
    void setSprite(const std::string& /*sprite*/) override {}
    // The pulse repeats without end, and no method of this class stops it.
    void startPulseAnimation();
    void setVideoBubble(bool active);
};

class BubbleRenderer : public SpriteBasedItemRenderer<BubbleWidget> {
public:
    std::string templateName() const override { return api().animationAssets().bubbleTemplate; }
};

}  // namespace bw
