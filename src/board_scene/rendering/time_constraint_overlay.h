#pragma once

#include <optional>

#include "board_scene/rendering/sprite_based_item_renderer.h"
#include "game/board/model/time_constraint_info.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace bw {

// The refill progress of a timed producer.
class TimeConstraintWidget : public engine::Component, public ISpriteBasedWidget {
public:
    static constexpr std::string_view kTypeName = "TimeConstraintWidget";
    static constexpr float SIZE_SCALE = 0.8f;

    engine::Ref<ui::Widget> rootWidget;
    engine::Ref<ui::ProgressBar> progressBar;
    engine::Ref<ui::Sprite> background;
    engine::Ref<ui::Sprite> fill;
    engine::Ref<ui::Sprite> overlay;
    std::optional<TimeConstraintInfo> lastConstraint;

    void setWidth(int width) override;
    void setHeight(int height) override;
    void setDepth(int depth) override;
    void setSprite(const std::string& /*sprite*/) override {}
    // Nothing while game time is invalid; hidden without a constraint, else shows its elapsed share.
    void updateTimer();
};

class TimeConstraintRenderer : public SpriteBasedItemRenderer<TimeConstraintWidget> {
public:
    std::string templateName() const override { return api().animationAssets().timeConstraintTemplate; }
    // Also starts, on the content's widget, the routine that refreshes the timer every 0.2 s.
    void renderSelf(IContentTemplateHost& contentRenderer, engine::GameObject& parent) override;
    // A refill that has just finished (a constraint, then none) plays the producer-ready sound.
    void setConstraint(const std::optional<TimeConstraintInfo>& timeConstraintInfo);

private:
    std::optional<TimeConstraintInfo> lastConstraint_;
};

}  // namespace bw
