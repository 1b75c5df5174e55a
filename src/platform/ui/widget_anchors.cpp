/*
 * Lays out a widget from edges tied to other objects. Each pass first brings its targets up to
 * date, then converts their world corners into the space of the widget's parent, replaces the tied
 * edges and writes the resulting size and position back. A frame stamp keeps the per-frame update
 * from repeating a layout that a dependent widget has already asked for, and a flag stops anchors
 * that form a loop.
 */
#include "platform/ui/widget_anchors.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "platform/ui/panel_corners.h"
#include "platform/ui/widget.h"

#include <cmath>

namespace bw::ui {
namespace {

struct Edges {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

// Without an engine the frame stays 0, so the per-frame update lays out once, when the stamp is
// still -1, and direct calls go on working.
std::int64_t currentFrame() {
    engine::Engine* engine = engine::Engine::tryCurrent();
    return engine ? engine->time().frameCount() : 0;
}

// The target's edges in the space that `toSpace` maps world points into.
Edges targetEdges(engine::GameObject& target, const engine::AffineTransform& toSpace) {
    std::array<engine::Vector3, 4> corners;
    if (const Widget* widget = target.getComponent<Widget>()) {
        corners = widget->worldCorners();
    } else if (const Panel* panel = target.getComponent<Panel>()) {
        corners = panelWorldCorners(*panel);
    } else {
        // A target with neither widget nor panel is a point: all its edges coincide, and the
        // relative part of an anchor has no effect.
        corners.fill(target.transform().position());
    }
    // Two opposite corners describe the box as long as the target is not turned relative to this
    // space.
    const engine::Vector3 bottomLeft = toSpace.apply(corners[0]);
    const engine::Vector3 topRight = toSpace.apply(corners[2]);
    return {bottomLeft.x, bottomLeft.y, topRight.x, topRight.y};
}

// From low 100 to high 300, relative 0.5 and absolute 10 give 100 + 200 * 0.5 + 10 = 210.
float edgeOf(const AnchorPoint& anchor, float low, float high) {
    return low + (high - low) * anchor.relative + anchor.absolute;
}

}  // namespace

void WidgetAnchors::setAnchor(engine::GameObject* target, float left, float bottom, float right, float top) {
    leftAnchor.set(target, 0.0f, left);
    bottomAnchor.set(target, 0.0f, bottom);
    rightAnchor.set(target, 1.0f, right);
    topAnchor.set(target, 1.0f, top);
}

void WidgetAnchors::unanchor() {
    leftAnchor = {};
    rightAnchor = {};
    bottomAnchor = {};
    topAnchor = {};
}

bool WidgetAnchors::isAnchored() const {
    return leftAnchor.isSet() || rightAnchor.isSet() || bottomAnchor.isSet() || topAnchor.isSet();
}

void WidgetAnchors::start() {
    if (updateMode_ == AnchorUpdate::OnStart) updateAnchors();
}

void WidgetAnchors::update() {
    // The stamp differs unless a widget anchored to this one has already triggered the layout in
    // this frame.
    if (updateMode_ == AnchorUpdate::OnUpdate && updatedFrame_ != currentFrame()) updateAnchors();
}

void WidgetAnchors::updateAnchors() {
    Widget* widget = getComponent<Widget>();
    // When two widgets are anchored to each other, the nested call back into the first one ends
    // here, and the second uses the first one's old rectangle.
    if (!widget || updating_ || !isAnchored()) return;
    updating_ = true;
    // Stamped before the targets are visited, so a target that leads back here sees this widget as
    // done for the frame.
    updatedFrame_ = currentFrame();
    for (const AnchorPoint* anchor : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor}) {
        engine::GameObject* target = anchor->target.get();
        WidgetAnchors* upstream = target ? target->getComponent<WidgetAnchors>() : nullptr;
        // Targets that lay out only at start are used as they stand. The stamp check keeps a
        // target shared by several edges from being laid out again for each of them.
        if (upstream && upstream->isActiveAndEnabled() && upstream->updateMode_ == AnchorUpdate::OnUpdate &&
            upstream->updatedFrame_ != updatedFrame_) {
            upstream->updateAnchors();
        }
    }

    const engine::Transform* parent = transform().parent();
    const engine::AffineTransform toParent = parent ? parent->worldToLocal() : engine::AffineTransform{};
    const engine::Vector3 position = transform().localPosition();
    const render::RectF rect = widget->localRect();
    // Starts from the present rectangle in the parent's space, so an axis with no tied edge keeps
    // its edges.
    Edges edges{position.x + rect.x, position.y + rect.y, position.x + rect.right(), position.y + rect.bottom()};
    const auto edgesOf = [&toParent](const AnchorPoint& anchor) { return targetEdges(*anchor.target, toParent); };

    if (leftAnchor.isSet()) {
        const Edges target = edgesOf(leftAnchor);
        edges.left = edgeOf(leftAnchor, target.left, target.right);
        // With only the left edge tied, the right one follows at the old width: left 30 and width
        // 100 give right 130. With both tied, the widget stretches between them.
        if (!rightAnchor.isSet()) edges.right = edges.left + rect.width;
    }
    if (rightAnchor.isSet()) {
        const Edges target = edgesOf(rightAnchor);
        edges.right = edgeOf(rightAnchor, target.left, target.right);
        if (!leftAnchor.isSet()) edges.left = edges.right - rect.width;
    }
    if (bottomAnchor.isSet()) {
        const Edges target = edgesOf(bottomAnchor);
        edges.bottom = edgeOf(bottomAnchor, target.bottom, target.top);
        if (!topAnchor.isSet()) edges.top = edges.bottom + rect.height;
    }
    if (topAnchor.isSet()) {
        const Edges target = edgesOf(topAnchor);
        edges.top = edgeOf(topAnchor, target.bottom, target.top);
        if (!bottomAnchor.isSet()) edges.bottom = edges.top - rect.height;
    }

    // Sizes are whole units, and setSize turns a negative one, from edges that have crossed, into
    // 0.
    widget->setSize(static_cast<int>(std::lround(edges.right - edges.left)),
                    static_cast<int>(std::lround(edges.top - edges.bottom)));
    const render::Vec2 pivot = widget->pivotOffset();
    // Uses the size as stored, after rounding, so the left and bottom edges stay exact and the
    // difference falls on the right and top. Edges 10 and 110.4 give width 100, and a pivot of 0.5
    // puts x at 60.
    transform().setLocalPosition({edges.left + pivot.x * static_cast<float>(widget->width()),
                                  edges.bottom + pivot.y * static_cast<float>(widget->height()), position.z});
    updating_ = false;
}

}  // namespace bw::ui
