#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <cstdint>

namespace bw::engine {
class GameObject;
}

namespace bw::ui {

// One edge of a widget tied to another object: the edge lies at `relative` of the way across the target
// (0: its left or bottom edge, 1: its right or top edge), moved by `absolute` UI units. Without a target
// the edge is free.
struct AnchorPoint {
    engine::Ref<engine::GameObject> target;
    float relative = 0.0f;
    float absolute = 0.0f;

    bool isSet() const { return static_cast<bool>(target); }
    void set(engine::GameObject* newTarget, float newRelative, float newAbsolute) {
        target = newTarget;
        relative = newRelative;
        absolute = newAbsolute;
    }
};

enum class AnchorUpdate { OnStart, OnUpdate };

// Ties the edges of the widget on its object to edges of other objects and sizes and places the widget to
// match, once at start or every frame. A target's edges are those of its widget, else of its panel (the clip
// region, or the screen for a panel that does not clip), else its position. Where only one edge of an axis
// is tied, the widget keeps its size on that axis and moves. Edges are worked out in the space of the
// widget's parent; the widget's own object is taken to be neither turned nor scaled within it.
class WidgetAnchors : public engine::Component {
public:
    AnchorPoint leftAnchor;
    AnchorPoint rightAnchor;
    AnchorPoint bottomAnchor;
    AnchorPoint topAnchor;

    AnchorUpdate updateMode() const { return updateMode_; }
    void setUpdateMode(AnchorUpdate mode) { updateMode_ = mode; }

    // All four edges on the target's, moved by the given offsets (0: the widget fills the target).
    void setAnchor(engine::GameObject* target, float left = 0.0f, float bottom = 0.0f, float right = 0.0f,
                   float top = 0.0f);
    // Frees all four edges.
    void unanchor();
    bool isAnchored() const;

    // Sizes and places the widget now. Targets anchored every frame are brought up to date first.
    void updateAnchors();

protected:
    void start() override;
    void update() override;

private:
    std::int64_t updatedFrame_ = -1;
    bool updating_ = false;
    AnchorUpdate updateMode_ = AnchorUpdate::OnUpdate;
};

}  // namespace bw::ui
