#pragma once

#include <cstdint>

#include "platform/engine/component.h"

namespace bw {

namespace ui {
class Panel;
}

// The base of scenes and pop-ups: a layer of the screen drawn at its own depth, and the one global lock that
// keeps two scene loads from overlapping.
class ISceneLayer : public engine::Component {
public:
    // The drawing depth of the layer's root panel once the layer has taken its place.
    std::int32_t myDepth() const { return myDepth_; }
    void setMyDepth(std::int32_t depth) { myDepth_ = depth; }

    // The panel that draws the layer: the first on its object or below it (inactive ones too), or none.
    ui::Panel* rootPanel() const;

    static bool isSceneLoadingLocked();
    // Takes the lock when it is free and answers true; false when it is taken.
    static bool acquireSceneLoadingLock();
    static void releaseSceneLoadingLock();

protected:
    ISceneLayer() = default;

private:
    std::int32_t myDepth_ = 20;
};

}  // namespace bw
