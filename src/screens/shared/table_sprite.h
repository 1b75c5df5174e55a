#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/sprite.h"
#include "screens/skeleton/ui_skeleton.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/feature_sprite.h"

namespace bw {

// The board-style sprite that fly and prize animations move: a still picture or a skeletal clip, exactly one
// of the two widgets enabled. Writes depth and size to its widget only when a value really changes.
class TableSprite : public engine::Component {
public:
    engine::Ref<UTweenable> node;
    engine::Ref<ui::Sprite> sprite;
    engine::Ref<UISkeleton> skeletonRenderer;

    const std::optional<FeatureSprite>& spriteName() const { return activeSpriteName_; }
    void setSpriteName(std::optional<FeatureSprite> name);

    int depth() const { return activeDepth_; }
    void setDepth(int depth);
    int depthRowId() const { return depthRowId_; }
    void setDepthRowId(int rowId);
    // depth + row id x 1000.
    int depthSum() const { return depthSum_; }
    void updateDepthCache();

    int width() const { return width_; }
    void setWidth(int width);
    int height() const { return height_; }
    void setHeight(int height);
    int originalRotation() const { return originalRotation_; }
    void setOriginalRotation(int degrees);
    void setFixedAspect(bool fixed);

    engine::Transform* getTransform() const;
    ui::Sprite* getSpriteRenderer() const { return sprite.get(); }
    UISkeleton* getSkeletonRenderer() const { return skeletonRenderer.get(); }
    ui::Widget* activeWidget() const;
    void removeFromTable();

private:
    void updateSprite();
    void switchTo(ui::Widget* widget);
    void applyToWidget();

    std::optional<FeatureSprite> activeSpriteName_;
    engine::Ref<ui::Widget> activeWidget_;
    int activeDepth_ = 0;
    int depthRowId_ = 0;
    int depthSum_ = 0;
    int width_ = 0;
    int height_ = 0;
    int originalRotation_ = 0;
};

}  // namespace bw
