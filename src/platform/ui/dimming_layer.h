#pragma once

#include "platform/render/draw_items.h"
#include "platform/ui/widget.h"

#include <optional>
#include <vector>

namespace bw::ui {

// A widget that covers its rectangle with its colour (a half-transparent black, by default), leaving out an
// elliptical hole: the dimmed screen around what a guide points at. A hole that reaches past the rectangle is
// cut by it; without a hole, or with a hole without area, the whole rectangle is covered. Touches inside the
// hole pass through a collider on the same object to what lies below.
class DimmingLayer : public Widget {
public:
    // Bands across the hole's height.
    static constexpr int kSegments = 48;

    struct Hole {
        render::Vec2 centre;  // in the widget's local space
        render::Vec2 radii;
    };

    DimmingLayer() { setColor(render::Color{0.0f, 0.0f, 0.0f, 0.6f}); }

    const std::optional<Hole>& hole() const { return hole_; }
    void setHole(render::Vec2 centre, render::Vec2 radii) { hole_ = Hole{centre, radii}; }
    void clearHole() { hole_.reset(); }
    // Whether a point of the widget's local space lies inside the hole; false without a hole.
    bool holeContains(render::Vec2 local) const;

    void draw(const WidgetDrawContext& context) override;

private:
    // These fill vertices_ and indices_ in local space.
    void addQuad(render::Vec2 bottomLeft, render::Vec2 topLeft, render::Vec2 topRight, render::Vec2 bottomRight,
                 render::Color color);
    void buildAroundHole(const render::RectF& rect, const Hole& hole, render::Color color);

    std::optional<Hole> hole_;
    std::vector<render::MeshVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace bw::ui
