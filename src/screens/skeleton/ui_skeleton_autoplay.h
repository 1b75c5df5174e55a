#pragma once

#include "platform/engine/component.h"

namespace bw {

// Starts the clip of its object's skeleton widget or mesh renderer when the object starts.
class UISkeletonAutoplay : public engine::Component {
public:
    enum class Mode { PlayOnce = 1, PlayInfinite = 2 };

    Mode playMode = Mode::PlayOnce;

protected:
    void start() override;
};

}  // namespace bw
