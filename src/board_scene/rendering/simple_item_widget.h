#pragma once

#include <string_view>

#include "board_scene/rendering/sprite_based_item_renderer.h"
#include "game/board/model/merge_item.h"
#include "platform/anim/skeleton_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/sprite.h"
#include "screens/skeleton/ui_skeleton.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// The widget of a content's item: its picture and one skeletal layer for shines and dust. Every effect leaves
// the layer hidden at its end unless it loops.
class SimpleItemWidget : public engine::Component, public ISpriteBasedWidget {
public:
    static constexpr std::string_view kTypeName = "SimpleItemWidget";

    engine::Ref<ui::Sprite> sprite;
    engine::Ref<UTweenable> node;
    engine::Ref<UTweenManager> tween;
    anim::SkeletonClip shineClip;
    anim::SkeletonClip storageClip;
    anim::SkeletonClip dustAnimation;
    engine::Ref<UISkeleton> shineAnimation;

    int shineDepth() const { return shineDepth_; }
    bool isMergeShineActive() const { return isMergeShineActive_; }

    void setWidth(int width) override;
    void setHeight(int height) override;
    void setDepth(int depth) override;
    void setSprite(const std::string& picture) override;

    // Hides the skeletal layer.
    void init();
    void playJustMergedShine(ItemHighlightColor colour, float delay, int times, float extraScale, float speedModifier);
    void playOutOfStorageShine(ItemHighlightColor colour, float delay, int times, float extraScale,
                               float speedModifier);
    void showPossibleMerge(bool isVisible);
    void playCanProduceAnimation(float delay);
    void playCanConsumeAnimation(ItemHighlightColor colour);
    void playDustAnimation(float delay);

private:
    void playShine(const anim::SkeletonClip& clip, ItemHighlightColor colour, float delay, int times, float extraScale,
                   float speedModifier);
    void showLayer(ItemHighlightColor colour, int depthOffset, float speed, float scale);
    void hideLayer();
    void bounce(float delay, float scale, const float (&durations)[6]);

    int shineDepth_ = 0;
    int depth_ = 0;
    bool isMergeShineActive_ = false;
};

}  // namespace bw
