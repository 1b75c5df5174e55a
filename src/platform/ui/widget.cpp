/*
 * Holds a widget's size and derives its rectangle, world corners, nearest panel and effective
 * alpha from it and the object hierarchy. The derived values are computed on each call and not
 * cached, so they follow changes to parents, panels and pivot at once. Meshes are submitted with
 * the key and clip that the draw context carries.
 */
#include "platform/ui/widget.h"

#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "platform/ui/panel.h"

#include <algorithm>

namespace bw::ui {

void WidgetDrawContext::drawMesh(render::SpriteHandle sprite, std::span<const render::MeshVertex> vertices,
                                 std::span<const int> indices) const {
    render::MeshDraw item;
    item.sprite = sprite;
    item.vertices = vertices;
    item.indices = indices;
    item.color = render::Color::white();
    item.key = key;
    item.clip = clip;
    renderer.drawMesh(item);
}

void Widget::setSize(int width, int height) {
    // Clamped before the comparison, so asking for -5 when the width is already 0 does not report
    // a change.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // Both fields hold the new size by now, so an override can read them.
    onSizeChanged();
}

float Widget::finalAlpha() const {
    float alpha = this->alpha();
    for (const engine::GameObject* object = &gameObject(); object; object = object->parent()) {
        for (std::size_t i = 0; i < object->componentCount(); ++i) {
            const engine::Component* component = object->componentAt(i);
            // This widget's alpha is already the starting value and must not count twice.
            if (component == this || !component->enabled()) continue;
            // Other widgets on the same object are skipped, as widget alpha passes only to objects
            // below; panels on the same object do count.
            if (const auto* widget = dynamic_cast<const Widget*>(component); widget && object != &gameObject()) {
                alpha *= widget->alpha();
            } else if (const auto* panel = dynamic_cast<const Panel*>(component)) {
                alpha *= panel->alpha();
            }
        }
    }
    return alpha;
}

render::RectF Widget::localRect() const {
    const render::Vec2 offset = pivotOffset();
    const auto w = static_cast<float>(width_);
    const auto h = static_cast<float>(height_);
    // Places the pivot at the local origin: a 100 x 100 widget with a pivot offset of 0.5, 0.5
    // starts at -50, -50.
    return {-offset.x * w, -offset.y * h, w, h};
}

std::array<engine::Vector3, 4> Widget::worldCorners() const {
    const render::RectF rect = localRect();
    const engine::AffineTransform world = transform().localToWorld();
    // Anchoring relies on this order: it reads index 0 as the bottom-left corner and index 2 as
    // the top-right.
    return {world.apply({rect.x, rect.y, 0.0f}), world.apply({rect.x, rect.bottom(), 0.0f}),
            world.apply({rect.right(), rect.bottom(), 0.0f}), world.apply({rect.right(), rect.y, 0.0f})};
}

Panel* Widget::panel() const {
    for (const engine::GameObject* object = &gameObject(); object; object = object->parent()) {
        for (Panel* panel : object->getComponents<Panel>()) {
            // A disabled panel does not end the search; it goes on upwards.
            if (panel->enabled()) return panel;
        }
    }
    return nullptr;
}

void Widget::draw(const WidgetDrawContext&) {}

}  // namespace bw::ui
