#include "board_scene/rendering/energy_overlay.h"

namespace bw {

void EnergyOverlayWidget::setWidth(int width) {
    const int size = static_cast<int>(static_cast<float>(width) * SPRITE_SCALE);
    if (sprite) sprite->setWidth(size);
    if (energyAnimation) energyAnimation->setWidth(size);
}

void EnergyOverlayWidget::setHeight(int height) {
    const int size = static_cast<int>(static_cast<float>(height) * SPRITE_SCALE);
    if (sprite) sprite->setHeight(size);
    if (energyAnimation) energyAnimation->setHeight(size);
}

void EnergyOverlayWidget::setDepth(int depth) {
    if (sprite) sprite->setDepth(depth + 6);
    if (energyAnimation) energyAnimation->setDepth(depth + 5);
}

void EnergyOverlayWidget::init() {
    if (sprite) sprite->setAlpha(0.0f);
    if (energyAnimation) energyAnimation->setAlpha(0.0f);
}

void EnergyOverlayWidget::playEnergyAnimation(float delay) {
    if (!tween || !node) return;
    tween->stopAllActions(node.get());
    if (sprite) sprite->setAlpha(0.0f);
    TweenActionPtr chain = UTweenAction::DelayTime(delay);
    chain->then(UTweenAction::FadeToWidget(0.4f, 1.0f))
        ->then(UTweenAction::DelayTime(1.2f))
        ->then(UTweenAction::FadeToWidget(0.4f, 0.0f));
    tween->runAction(node.get(), chain);
}

void EnergyOverlayWidget::playProduceAnimation(float delay) {
    if (!tween || !animatedNode) return;
    tween->stopAllActions(animatedNode.get());
    engine::Ref<EnergyOverlayWidget> self(this);
    TweenActionPtr chain = UTweenAction::DelayTime(delay);
    chain->then(UTweenAction::FadeToWidget(0.05f, 1.0f))->then(UTweenAction::CallFunc([self] {
        EnergyOverlayWidget* widget = self.get();
        if (!widget || !widget->energyAnimation) return;
        widget->energyAnimation->setTimeScale(0.5f);
        widget->energyAnimation->lazyPlay(widget->energyClip, nullptr);
    }));
    tween->runAction(animatedNode.get(), chain);
}

void EnergyOverlayWidget::stopAnimations() {
    if (!tween) return;
    for (const engine::Ref<UTweenable>& each : {node, animatedNode}) {
        UTweenable* target = each.get();
        if (!target) continue;
        tween->stopAllActions(target);
        if (target->getAlphaWidget() > 0.0f) tween->runAction(target, UTweenAction::FadeToWidget(0.05f, 0.0f));
    }
}

void EnergyOverlayRenderer::renderSelf(IContentTemplateHost& contentRenderer, engine::GameObject& parent) {
    SpriteBasedItemRenderer::renderSelf(contentRenderer, parent);
    if (EnergyOverlayWidget* widget = itemWidget()) widget->init();
}

void EnergyOverlayRenderer::playAnimation(float delay, MergeItemAnimationType animationType) {
    EnergyOverlayWidget* widget = itemWidget();
    if (!widget) return;
    if (animationType == MergeItemAnimationType::NeedsEnergy) widget->playEnergyAnimation(delay);
    if (animationType == MergeItemAnimationType::CanProduce) widget->playProduceAnimation(delay);
}

void EnergyOverlayRenderer::stopAnimations() {
    if (EnergyOverlayWidget* widget = itemWidget()) widget->stopAnimations();
}

}  // namespace bw
