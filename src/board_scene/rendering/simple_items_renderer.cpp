#include "board_scene/rendering/simple_items_renderer.h"

namespace bw {

namespace {

constexpr ItemHighlightColor kWhite{};

}  // namespace

std::optional<std::string> SimpleItemsRenderer::sprite() {
    if (!item()) return std::nullopt;
    return api().itemsRendering().getSpriteForItem(*item());
}

void SimpleItemsRenderer::renderSelf(IContentTemplateHost& contentRenderer, engine::GameObject& parent) {
    SpriteBasedItemRenderer::renderSelf(contentRenderer, parent);
    if (SimpleItemWidget* widget = itemWidget()) widget->init();
}

void SimpleItemsRenderer::playAnimation(float delay, MergeItemAnimationType animationType) {
    SimpleItemWidget* widget = itemWidget();
    if (!widget) return;
    switch (animationType) {
        case MergeItemAnimationType::CanProduce:
            widget->playCanProduceAnimation(delay);
            if (item() && !(item()->highlightColor == kWhite)) showNearbyShine(delay);
            break;
        case MergeItemAnimationType::JustMerged:
            widget->playJustMergedShine(kWhite, delay, 1, 1.0f, 1.5f);
            break;
        case MergeItemAnimationType::OutOfStorage:
            widget->playOutOfStorageShine(kWhite, delay, 5, 1.0f, 1.0f);
            break;
        case MergeItemAnimationType::ShowCanMerge:
            widget->showPossibleMerge(true);
            break;
        case MergeItemAnimationType::HideCanMerge:
            widget->showPossibleMerge(false);
            break;
        case MergeItemAnimationType::PendingItemsHighlight:
            showNearbyShine(delay);
            break;
        case MergeItemAnimationType::BlockedUnlock:
            widget->playDustAnimation(delay);
            break;
        case MergeItemAnimationType::JustProduced:
            widget->playJustMergedShine(kWhite, delay, 1, 1.5f, 1.5f);
            break;
        case MergeItemAnimationType::CanConsume:
            widget->playCanConsumeAnimation(kWhite);
            break;
        case MergeItemAnimationType::None:
        case MergeItemAnimationType::NeedsEnergy:
        case MergeItemAnimationType::OpenChestHighlight:
            break;
    }
}

void SimpleItemsRenderer::showNearbyShine(float delay) {
    if (SimpleItemWidget* widget = itemWidget())
        widget->playJustMergedShine(item() ? item()->highlightColor : kWhite, delay, 2, 1.4f, 1.0f);
}

void SimpleItemsRenderer::setTint(MergeItemTint tint) {
    SimpleItemWidget* widget = itemWidget();
    if (!widget || !widget->sprite) return;
    switch (tint) {
        case MergeItemTint::BlockedItem:
            widget->sprite->setColor(render::Color::fromBytes(180, 180, 180, 255));
            break;
        case MergeItemTint::UnderBubble:
            widget->sprite->setColor(render::Color::fromBytes(255, 255, 255, 180));
            break;
        case MergeItemTint::None:
            widget->sprite->setColor(render::Color::white());
            break;
    }
}

MergeItemRendererPtr SimpleItemsRendererFactory::createRenderer(const MergeItemPtr& mergeItem) {
    auto renderer = std::make_unique<SimpleItemsRenderer>();
    renderer->init(*renderingApi_, mergeItem);
    return renderer;
}

}  // namespace bw
