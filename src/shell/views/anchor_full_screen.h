#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace bw {

// Stretches the widget on its object over a root object (its UI root, or any other), PADDING units beyond
// each edge when usePadding is set. The widget is placed once, at the call and at its anchors' start.
class AnchorFullScreen : public engine::Component {
public:
    static constexpr float PADDING = 5.0f;

    // Attaches to the UI root above this object; nothing without one.
    void AttachToRoot();
    // Nothing when this object has no widget.
    void AttachTo(engine::GameObject& root);

    bool usePadding = false;
};

}  // namespace bw
