#include "platform/ui/dimming_layer.h"

#include "platform/render/renderer.h"
#include "platform/ui/world_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace bw::ui {

void DimmingLayer::buildRect(const render::RectF& rect, render::Color color) {
    for (const render::Vec2 corner : {render::Vec2{rect.x, rect.y}, render::Vec2{rect.x, rect.bottom()},
                                      render::Vec2{rect.right(), rect.bottom()}, render::Vec2{rect.right(), rect.y}}) {
        vertices_.push_back({corner, {}, color});
    }
    indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
}

// The ring between the ellipse and the rectangle's border, in slices around the hole's centre: each slice
// joins two neighbouring points of the ellipse to the points of the border straight out from the centre
// through them. The rectangle's corners are slice edges of their own, so the border is followed exactly.
void DimmingLayer::buildRing(const render::RectF& rect, const Hole& hole, render::Color color) {
    const render::Vec2 centre{std::clamp(hole.centre.x, rect.x, rect.right()),
                              std::clamp(hole.centre.y, rect.y, rect.bottom())};
    const float rx = hole.radii.x;
    const float ry = hole.radii.y;

    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    std::vector<float> angles;
    for (int i = 0; i < kSegments; ++i) angles.push_back(kTurn * static_cast<float>(i) / kSegments);
    for (const render::Vec2 corner : {render::Vec2{rect.x, rect.y}, render::Vec2{rect.x, rect.bottom()},
                                      render::Vec2{rect.right(), rect.bottom()}, render::Vec2{rect.right(), rect.y}}) {
        float angle = std::atan2((corner.y - centre.y) / ry, (corner.x - centre.x) / rx);
        if (angle < 0.0f) angle += kTurn;
        angles.push_back(angle);
    }
    std::sort(angles.begin(), angles.end());

    for (const float angle : angles) {
        const render::Vec2 out{rx * std::cos(angle), ry * std::sin(angle)};  // to the ellipse's edge
        // How many times `out` fits between the centre and the border.
        float reach = std::numeric_limits<float>::max();
        if (out.x > 0.0f) reach = std::min(reach, (rect.right() - centre.x) / out.x);
        if (out.x < 0.0f) reach = std::min(reach, (rect.x - centre.x) / out.x);
        if (out.y > 0.0f) reach = std::min(reach, (rect.bottom() - centre.y) / out.y);
        if (out.y < 0.0f) reach = std::min(reach, (rect.y - centre.y) / out.y);
        vertices_.push_back({centre + out * std::min(reach, 1.0f), {}, color});
        vertices_.push_back({centre + out * reach, {}, color});
    }
    const int count = static_cast<int>(angles.size());
    for (int i = 0; i < count; ++i) {
        const int inner = 2 * i;
        const int next = 2 * ((i + 1) % count);
        indices_.insert(indices_.end(), {inner, inner + 1, next + 1, inner, next + 1, next});
    }
}

void DimmingLayer::draw(const WidgetDrawContext& context) {
    const render::RectF rect = localRect();
    if (rect.empty()) return;
    vertices_.clear();
    indices_.clear();
    const render::Color color = this->color().withAlpha(context.alpha);
    if (hole_ && hole_->radii.x > 0.0f && hole_->radii.y > 0.0f) {
        buildRing(rect, *hole_, color);
    } else {
        buildRect(rect, color);
    }
    for (render::MeshVertex& vertex : vertices_) vertex.position = toWorld(context.world, vertex.position);
    render::MeshDraw item;
    item.vertices = vertices_;
    item.indices = indices_;
    item.color = render::Color::white();
    item.key = context.key;
    item.clip = context.clip;
    context.renderer.drawMesh(item);
}

}  // namespace bw::ui
