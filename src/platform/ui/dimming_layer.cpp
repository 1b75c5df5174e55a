/*
 * Builds the dimming mesh anew at each draw, as one quad or as strips around an elliptical hole.
 * The steps share vertices_ and indices_: draw clears them, addQuad appends in local space, and
 * only the finished vertices move to world space. holeContains tests touches against the same
 * ellipse.
 */
#include "platform/ui/dimming_layer.h"

#include "platform/render/renderer.h"
#include "platform/ui/world_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bw::ui {

void DimmingLayer::addQuad(render::Vec2 bottomLeft, render::Vec2 topLeft, render::Vec2 topRight,
                           render::Vec2 bottomRight, render::Color color) {
    // Indices count from the vertices already stored: the second quad starts at 4 and adds the
    // triangles 4, 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(vertices_.size());
    for (const render::Vec2 corner : {bottomLeft, topLeft, topRight, bottomRight}) {
        vertices_.push_back({corner, {}, color});
    }
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Bands across the ellipse's height, closer together near its top and bottom where its sides turn fastest:
// in each band the parts left and right of the hole are covered, and above and below the ellipse whole
// rows. Everything is cut to the rectangle, so a hole may lie partly or wholly outside it.
void DimmingLayer::buildAroundHole(const render::RectF& rect, const Hole& hole, render::Color color) {
    const float cx = hole.centre.x;
    const float cy = hole.centre.y;
    const auto clampX = [&rect](float x) { return std::clamp(x, rect.x, rect.right()); };
    const auto halfWidthAt = [&hole, cy](float y) {
        const float share = (y - cy) / hole.radii.y;
        // At 0.6 of the vertical radius the half width is 0.8 of the horizontal one. The test for
        // 1 keeps rounding at the tips from giving the root of a negative number.
        return share * share >= 1.0f ? 0.0f : hole.radii.x * std::sqrt(1.0f - share * share);
    };
    const auto band = [&](float low, float high) {
        // Cuts the band before the half widths are read, so the slanted edges still meet the
        // ellipse at the cut height.
        low = std::max(low, rect.y);
        high = std::min(high, rect.bottom());
        if (high <= low) return;
        const float lowHalf = halfWidthAt(low);
        const float highHalf = halfWidthAt(high);
        addQuad({rect.x, low}, {rect.x, high}, {clampX(cx - highHalf), high}, {clampX(cx - lowHalf), low}, color);
        addQuad({clampX(cx + lowHalf), low}, {clampX(cx + highHalf), high}, {rect.right(), high}, {rect.right(), low},
                color);
    };
    const auto row = [&](float low, float high) {
        low = std::max(low, rect.y);
        high = std::min(high, rect.bottom());
        if (high > low) addQuad({rect.x, low}, {rect.x, high}, {rect.right(), high}, {rect.right(), low}, color);
    };

    // y runs up here, so rect.y is the lower edge and bottom() the upper one.
    row(rect.y, cy - hole.radii.y);
    for (int i = 0; i < kSegments; ++i) {
        // Equal angles give the uneven bands: with 48 segments the first is about 0.002 of the
        // vertical radius high, and one at the middle about 0.065.
        const float from = std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
        const float to = std::numbers::pi_v<float> * static_cast<float>(i + 1) / kSegments;
        band(cy - hole.radii.y * std::cos(from), cy - hole.radii.y * std::cos(to));
    }
    row(cy + hole.radii.y, rect.bottom());
}

bool DimmingLayer::holeContains(render::Vec2 local) const {
    // A radius of zero would divide by zero below; draw treats such a hole as absent as well.
    if (!hole_ || hole_->radii.x <= 0.0f || hole_->radii.y <= 0.0f) return false;
    const float dx = (local.x - hole_->centre.x) / hole_->radii.x;
    const float dy = (local.y - hole_->centre.y) / hole_->radii.y;
    return dx * dx + dy * dy < 1.0f;
}

void DimmingLayer::draw(const WidgetDrawContext& context) {
    const render::RectF rect = localRect();
    if (rect.empty()) return;
    vertices_.clear();
    indices_.clear();
    const render::Color color = this->color().withAlpha(context.alpha);
    if (hole_ && hole_->radii.x > 0.0f && hole_->radii.y > 0.0f) {
        buildAroundHole(rect, *hole_, color);
    } else {
        addQuad({rect.x, rect.y}, {rect.x, rect.bottom()}, {rect.right(), rect.bottom()}, {rect.right(), rect.y},
                color);
    }
    for (render::MeshVertex& vertex : vertices_) vertex.position = toWorld(context.world, vertex.position);
    context.drawMesh(nullptr, vertices_, indices_);
}

}  // namespace bw::ui
