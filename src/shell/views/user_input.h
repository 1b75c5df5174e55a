#pragma once

#include "platform/engine/component.h"

namespace bw {

// An input hook that screens call around touches; it does nothing.
class UserInput : public engine::Component {
public:
    void startTrackingTouch() {}
    void stopTrackingTouch() {}
};

}  // namespace bw
