#pragma once

#include "platform/engine/component.h"

#include <vector>

namespace bw::ui {

class UiRoot;

// Lets the colliders of its UI root (the one on its object or above it) take touches while it is enabled.
// Touches go to the topmost enabled collider in draw order among the roots of all enabled cameras.
class UiCamera : public engine::Component {
public:
    UiCamera();
    ~UiCamera() override;

    UiRoot* root() const;

    // Every UI camera that exists, enabled or not, in creation order.
    static const std::vector<UiCamera*>& all();
};

}  // namespace bw::ui
