#pragma once

#include "platform/engine/affine_transform.h"
#include "platform/engine/component.h"
#include "platform/engine/vector3.h"
#include "platform/render/color.h"
#include "platform/render/draw_items.h"
#include "platform/ui/pivot.h"

#include <array>
#include <optional>
#include <span>

namespace bw::render {
class Renderer;
}

namespace bw::ui {

class Panel;

// What a widget needs to submit its drawing in one frame.
struct WidgetDrawContext {
    render::Renderer& renderer;
    const engine::AffineTransform& world;  // the widget's local space -> UI world space
    float alpha;                           // the widget's alpha times that of the widgets and panels above it
    render::SortKey key;                   // the nearest panel's depth, then the widget's depth
    std::optional<render::RectF> clip;     // in UI world units; none: not clipped
    float pixelsPerUnit;                   // screen pixels per UI world unit

    // Submits triangles already in UI world space, untinted, at this widget's key and clip.
    void drawMesh(render::SpriteHandle sprite, std::span<const render::MeshVertex> vertices,
                  std::span<const int> indices) const;
};

// A rectangle of the UI: size, pivot, depth, colour and alpha. A plain widget draws nothing and groups others;
// sprites, textures and labels derive from it. Widgets are drawn when they sit under an enabled UI root, in the
// order of their nearest panel's depth, then their own depth. A widget's colour tints what it draws; its alpha
// also multiplies into every widget below it. Positions are in UI units with y up.
class Widget : public engine::Component {
public:
    Widget() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    // Sizes below 0 count as 0.
    void setWidth(int width) { setSize(width, height_); }
    void setHeight(int height) { setSize(width_, height); }
    void setSize(int width, int height);

    Pivot pivot() const { return pivot_; }
    void setPivot(Pivot pivot) { pivot_ = pivot; }
    render::Vec2 pivotOffset() const { return ui::pivotOffset(pivot_); }

    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }

    render::Color color() const { return color_; }
    void setColor(render::Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    // Alpha as drawn: its own times that of every enabled widget and panel above it.
    float finalAlpha() const;

    // The rectangle in the object's local space: x, y is its bottom-left corner.
    render::RectF localRect() const;
    // The rectangle's corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<engine::Vector3, 4> worldCorners() const;

    // The nearest enabled panel on this object or above it, or none.
    Panel* panel() const;

    // Submits the widget's drawing; called by the UI system for enabled widgets of active objects.
    virtual void draw(const WidgetDrawContext& context);

protected:
    // After the size has changed.
    virtual void onSizeChanged() {}

private:
    int width_ = 100;
    int height_ = 100;
    Pivot pivot_ = Pivot::Center;
    int depth_ = 0;
    render::Color color_ = render::Color::white();
};

}  // namespace bw::ui
