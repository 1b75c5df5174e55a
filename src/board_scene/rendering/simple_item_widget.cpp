#include "board_scene/rendering/simple_item_widget.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace bw {

namespace {

render::Color toColor(ItemHighlightColor c) {
    return {c.r, c.g, c.b, c.a};
}
constexpr ItemHighlightColor kWhite{};

}  // namespace

void SimpleItemWidget::setWidth(int width) {
    if (ui::Sprite* picture = sprite.get()) picture->setWidth(width);
    if (UISkeleton* layer = shineAnimation.get()) layer->setWidth(width);
}

void SimpleItemWidget::setHeight(int height) {
    if (ui::Sprite* picture = sprite.get()) picture->setHeight(height);
    if (UISkeleton* layer = shineAnimation.get()) layer->setHeight(height);
}

void SimpleItemWidget::setDepth(int depth) {
    depth_ = depth;
    if (ui::Sprite* picture = sprite.get()) picture->setDepth(depth);
    if (UISkeleton* layer = shineAnimation.get()) layer->setDepth(depth + shineDepth_);
}

void SimpleItemWidget::setSprite(const std::string& picture) {
    if (ui::Sprite* target = sprite.get()) target->setSprite(picture);
}

void SimpleItemWidget::init() {
    hideLayer();
}

void SimpleItemWidget::playJustMergedShine(ItemHighlightColor colour, float delay, int times, float extraScale,
                                           float speedModifier) {
    playShine(shineClip, colour, delay, times, extraScale, speedModifier);
}

void SimpleItemWidget::playOutOfStorageShine(ItemHighlightColor colour, float delay, int times, float extraScale,
                                             float speedModifier) {
    playShine(storageClip, colour, delay, times, extraScale, speedModifier);
}

void SimpleItemWidget::playShine(const anim::SkeletonClip& clip, ItemHighlightColor colour, float delay, int times,
                                 float extraScale, float speedModifier) {
    if (!tween) return;
    engine::Ref<SimpleItemWidget> self(this);
    tween->delayTime(delay, [self, clip, colour, times, extraScale, speedModifier] {
        SimpleItemWidget* widget = self.get();
        if (!widget || !widget->shineAnimation) return;
        widget->showLayer(colour, -1, speedModifier, extraScale * 0.7f);
        widget->shineAnimation->lazyPlayClipMultipleTimes(clip, times, [self] {
            if (SimpleItemWidget* done = self.get()) {
                if (UISkeleton* layer = done->shineAnimation.get()) layer->setColor(render::Color::white());
                done->hideLayer();
            }
        });
    });
}

void SimpleItemWidget::showPossibleMerge(bool isVisible) {
    if (isVisible) {
        if (isMergeShineActive_ || !shineAnimation) return;
        isMergeShineActive_ = true;
        showLayer(kWhite, 50, 1.0f, 1.0f);
        shineAnimation->lazyPlayInfiniteClip(shineClip);
    } else if (isMergeShineActive_) {
        isMergeShineActive_ = false;
        hideLayer();
    }
}

void SimpleItemWidget::bounce(float delay, float scale, const float (&durations)[6]) {
    if (!tween || !node) return;
    tween->stopAllActions(node.get());
    TweenActionPtr chain = UTweenAction::DelayTime(delay);
    for (int i = 0; i < 6; ++i) chain->then(UTweenAction::ScaleTo(durations[i], i % 2 == 0 ? scale : 1.0f));
    tween->runAction(node.get(), chain);
}

void SimpleItemWidget::playCanProduceAnimation(float delay) {
    static constexpr float kSteps[6] = {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.6f};
    bounce(delay, 1.08f, kSteps);
}

void SimpleItemWidget::playCanConsumeAnimation(ItemHighlightColor colour) {
    static constexpr float kSteps[6] = {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f};
    bounce(0.0f, 1.1f, kSteps);
    if (!shineAnimation) return;
    showLayer(colour, 1, 0.7f, 0.9f);
    shineAnimation->lazyPlayInfiniteClip(shineClip);
}

void SimpleItemWidget::playDustAnimation(float delay) {
    if (!tween) return;
    engine::Ref<SimpleItemWidget> self(this);
    tween->delayTime(delay, [self] {
        SimpleItemWidget* widget = self.get();
        if (!widget || !widget->shineAnimation) return;
        widget->showLayer(kWhite, widget->shineDepth_, 1.0f, 1.0f);
        widget->shineAnimation->lazyPlay(widget->dustAnimation, [self] {
            if (SimpleItemWidget* done = self.get()) done->hideLayer();
        });
    });
}

void SimpleItemWidget::showLayer(ItemHighlightColor colour, int depthOffset, float speed, float scale) {
    UISkeleton* layer = shineAnimation.get();
    if (!layer) return;
    shineDepth_ = depthOffset;
    layer->setEnabled(true);
    layer->setColor(toColor(colour));
    layer->setDepth(depth_ + shineDepth_);
    layer->setTimeScale(speed);
    layer->transform().setLocalScale({scale, scale, 1.0f});
}

void SimpleItemWidget::hideLayer() {
    if (UISkeleton* layer = shineAnimation.get()) {
        layer->init();
        layer->setEnabled(false);
    }
}

}  // namespace bw
