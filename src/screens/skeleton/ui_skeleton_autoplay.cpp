/*
 * Picks the object's skeleton widget, or failing that its mesh renderer, and replays the clip it
 * already holds, once or endlessly by mode.
 */
#include "screens/skeleton/ui_skeleton_autoplay.h"

#include "platform/anim/mesh_skeleton_renderer.h"
#include "platform/engine/game_object.h"
#include "screens/skeleton/ui_skeleton.h"

namespace bw {

void UISkeletonAutoplay::start() {
    anim::ISkeletonRenderer* renderer = gameObject().getComponent<UISkeleton>();
    if (!renderer) renderer = gameObject().getComponent<anim::MeshSkeletonRenderer>();
    if (!renderer || !anim::SkeletonClip::isValid(renderer->clip())) return;
    // Copied, since `clip()` returns a reference into the renderer, which the play call may
    // overwrite.
    const anim::SkeletonClip clip = *renderer->clip();
    if (playMode == Mode::PlayInfinite)
        renderer->lazyPlayInfiniteClip(clip);
    else
        renderer->lazyPlay(clip, nullptr);
}

}  // namespace bw
