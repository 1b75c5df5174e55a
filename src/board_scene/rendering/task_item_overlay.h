#pragma once

#include "board_scene/rendering/sprite_based_item_renderer.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// The mark on an item that a task asks for; its background glows under every item.
class TaskItemOverlayWidget : public engine::Component, public ISpriteBasedWidget {
public:
    static constexpr std::string_view kTypeName = "TaskItemOverlayWidget";
    static constexpr float SIZE_SCALE = 0.8f;

    engine::Ref<ui::Widget> rootWidget;
    engine::Ref<ui::Sprite> sprite;
    engine::Ref<ui::Sprite> background;
    engine::Ref<UTweenable> node;
    engine::Ref<UTweenManager> tween;

    void setWidth(int width) override;
    void setHeight(int height) override;
    void setDepth(int depth) override;
    void setSprite(const std::string& /*sprite*/) override {}
    void setVisible(bool visible);
};

class TaskItemOverlayRenderer : public SpriteBasedItemRenderer<TaskItemOverlayWidget> {
public:
    std::string templateName() const override { return api().animationAssets().taskItemOverlayTemplate; }
    // Fades in or out; used while the content is dragged, flies or goes.
    void setWidgetVisible(bool visible);
};

}  // namespace bw
