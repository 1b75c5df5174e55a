#pragma once

#include "board_scene/rendering/sprite_based_item_renderer.h"
#include "platform/ui/sprite.h"
#include "screens/skeleton/ui_skeleton.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// The energy sign of a producer and its produce animation.
class EnergyOverlayWidget : public engine::Component, public ISpriteBasedWidget {
public:
    static constexpr std::string_view kTypeName = "EnergyOverlayWidget";
    static constexpr float SPRITE_SCALE = 1.0f;

    engine::Ref<ui::Sprite> sprite;
    engine::Ref<UISkeleton> energyAnimation;
    anim::SkeletonClip energyClip;
    engine::Ref<UTweenable> node;
    engine::Ref<UTweenable> animatedNode;
    engine::Ref<UTweenManager> tween;

    void setWidth(int width) override;
    void setHeight(int height) override;
    void setDepth(int depth) override;
    void setSprite(const std::string& /*sprite*/) override {}

    // The sign starts transparent.
    void init();
    void playEnergyAnimation(float delay);
    void playProduceAnimation(float delay);
    void stopAnimations();
};

class EnergyOverlayRenderer : public SpriteBasedItemRenderer<EnergyOverlayWidget> {
public:
    std::string templateName() const override { return api().animationAssets().energyOverlayTemplate; }
    void renderSelf(IContentTemplateHost& contentRenderer, engine::GameObject& parent) override;
    void playAnimation(float delay, MergeItemAnimationType animationType) override;
    void stopAnimations();
};

}  // namespace bw
