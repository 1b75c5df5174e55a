#pragma once

#include "board_scene/rendering/simple_item_widget.h"
#include "board_scene/rendering/sprite_based_item_renderer.h"

namespace bw {

// Draws the main item of a content.
class SimpleItemsRenderer : public SpriteBasedItemRenderer<SimpleItemWidget> {
public:
    std::string templateName() const override { return api().animationAssets().simpleItemTemplate; }
    std::optional<std::string> sprite() override;
    void renderSelf(IContentTemplateHost& contentRenderer, engine::GameObject& parent) override;
    void playAnimation(float delay, MergeItemAnimationType animationType) override;
    void setTint(MergeItemTint tint) override;
    void showNearbyShine(float delay);
};

// Draws every item.
class SimpleItemsRendererFactory : public IMergeItemRendererFactory {
public:
    explicit SimpleItemsRendererFactory(IScreenRenderingApi& renderingApi) : renderingApi_(&renderingApi) {}
    MergeItemRendererPtr createRenderer(const MergeItemPtr& mergeItem) override;

private:
    IScreenRenderingApi* renderingApi_;
};

}  // namespace bw
