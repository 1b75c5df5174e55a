/*
 * Drives one table piece that can be drawn by either of two widgets. setSpriteName stores the new
 * picture or clip and updateSprite moves to the matching widget through switchTo; depth, row and
 * size are kept here as the source of truth and written to the active widget by applyToWidget.
 * Setters return early on an unchanged value, so repeated calls during an animation cost little.
 */
#include "screens/shared/table_sprite.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace bw {

namespace {

// Two empty names are equal, and an empty one never equals a filled one. Otherwise type, sprite
// and clip must all match.
bool sameSprite(const std::optional<FeatureSprite>& a, const std::optional<FeatureSprite>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->type == b->type && a->sprite == b->sprite && a->skeletonAnimation == b->skeletonAnimation;
}

}  // namespace

void TableSprite::setSpriteName(std::optional<FeatureSprite> name) {
    if (sameSprite(activeSpriteName_, name)) return;
    activeSpriteName_ = std::move(name);
    updateSprite();
}

void TableSprite::updateSprite() {
    // An empty name clears both widgets but switches neither, so the active one stays enabled with
    // nothing to draw.
    if (!activeSpriteName_) {
        if (sprite) sprite->setSprite(std::string_view{});
        if (skeletonRenderer) skeletonRenderer->setClip(std::nullopt);
    } else if (activeSpriteName_->type == FeatureSprite::Type::Sprite) {
        switchTo(sprite.get());
        if (sprite) sprite->setSprite(activeSpriteName_->sprite);
        // The object is renamed after its picture; an empty sprite name keeps the old object name.
        if (node && !activeSpriteName_->sprite.empty()) node->gameObject().setName(activeSpriteName_->sprite);
    } else {
        if (activeSpriteName_->skeletonAnimation && sprite)
            sprite->gameObject().setName(activeSpriteName_->skeletonAnimation->clipName);
        switchTo(skeletonRenderer.get());
        if (skeletonRenderer) {
            // The skeleton is initialised before it is given a clip.
            skeletonRenderer->init();
            skeletonRenderer->setClip(activeSpriteName_->skeletonAnimation);
        }
    }
    // Needed after a switch, as the new widget must take the stored depth and size.
    applyToWidget();
}

ui::Widget* TableSprite::activeWidget() const {
    if (ui::Widget* active = activeWidget_.get()) return active;
    // Before the first switch no widget is recorded, so the one on the sprite's object stands in.
    return sprite ? sprite->gameObject().getComponent<ui::Widget>() : nullptr;
}

void TableSprite::switchTo(ui::Widget* widget) {
    ui::Widget* previous = activeWidget();
    // A missing target keeps the previous widget on, and a target already active and enabled needs
    // no work. An active but disabled one goes on and is enabled again.
    if (!widget || (widget == previous && widget->enabled())) return;
    widget->setEnabled(true);
    if (previous) {
        widget->setDepth(previous->depth());
        widget->setSize(previous->width(), previous->height());
        // The old widget goes off only after its depth and size are copied and the new one is on.
        if (previous != widget) previous->setEnabled(false);
    }
    activeWidget_ = widget;
}

void TableSprite::applyToWidget() {
    ui::Widget* widget = activeWidget();
    if (!widget) return;
    widget->setDepth(depthSum_);
    widget->setSize(width_, height_);
}

void TableSprite::setDepth(int depth) {
    if (depth == activeDepth_) return;
    activeDepth_ = depth;
    updateDepthCache();
}

void TableSprite::setDepthRowId(int rowId) {
    if (rowId == depthRowId_) return;
    depthRowId_ = rowId;
    updateDepthCache();
}

void TableSprite::updateDepthCache() {
    // Depth 5 in row 2 gives 2005. Depths should stay below 1000, or rows overlap: depth 1005 in
    // row 1 gives 2005 as well.
    const int sum = activeDepth_ + depthRowId_ * 1000;
    if (sum == depthSum_) return;
    depthSum_ = sum;
    applyToWidget();
}

void TableSprite::setWidth(int width) {
    if (width == width_) return;
    width_ = width;
    applyToWidget();
}

void TableSprite::setHeight(int height) {
    if (height == height_) return;
    height_ = height;
    applyToWidget();
}

void TableSprite::setOriginalRotation(int degrees) {
    if (degrees == originalRotation_) return;
    originalRotation_ = degrees;
    // The angle is stored even without a node, but is then not applied, and setting the same angle
    // again returns early.
    if (engine::Transform* t = getTransform()) t->setLocalEulerAngles({0.0f, 0.0f, static_cast<float>(degrees)});
}

void TableSprite::setFixedAspect(bool fixed) {
    if (sprite) sprite->setFixedAspect(fixed);
}

engine::Transform* TableSprite::getTransform() const {
    // The transform belongs to the node, which may be absent, so callers must check for null.
    return node ? &node->transform() : nullptr;
}

void TableSprite::removeFromTable() {
    // Destroys the whole object that carries this component, not just the component.
    engine::destroy(&gameObject());
}

}  // namespace bw
