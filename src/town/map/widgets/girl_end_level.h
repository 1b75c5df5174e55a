#pragma once

#include "core/callbacks/signals.h"
#include "platform/anim/skeleton_clip.h"
#include "platform/engine/component.h"

#include <optional>

namespace bw {

// A character animation: a start clip, then a jar loop; on hiding a closing clip, then a clapping loop.
class GirlEndLevel : public engine::Component {
public:
    std::optional<anim::SkeletonClip> clipStart;
    std::optional<anim::SkeletonClip> clipLoopJar;
    std::optional<anim::SkeletonClip> clipDown;
    std::optional<anim::SkeletonClip> clipLoopClap;
    // The UI skeletal widget that plays the clips, on this widget's object.
    anim::ISkeletonRenderer* skeletonRenderer = nullptr;
    SignalVoid signalStartAnimationEnded;

    void showJarAnimation();
    void hideJarAnimation();
};

}  // namespace bw
