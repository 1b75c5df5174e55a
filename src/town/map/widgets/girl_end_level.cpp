/*
 * Plays a character's clips in two pairs, each a one-shot clip whose end callback starts an
 * endless loop. showJarAnimation leads from the start clip to the jar loop and then raises the
 * signal; hideJarAnimation leads from the closing clip to the clapping loop. A missing one-shot
 * clip is logged and stops its sequence before anything plays.
 */
#include "town/map/widgets/girl_end_level.h"

#include "platform/engine/log.h"
#include "platform/engine/ref.h"

namespace bw {
namespace {

// Plays the clip endlessly; a missing one is logged.
void playLoop(anim::ISkeletonRenderer& renderer, const std::optional<anim::SkeletonClip>& clip, const char* missing) {
    if (!anim::SkeletonClip::isValid(clip)) {
        engine::Log::error(missing);
        return;
    }
    renderer.lazyPlayInfiniteClip(*clip);
}

}  // namespace

void GirlEndLevel::showJarAnimation() {
    if (!skeletonRenderer) return;
    if (!anim::SkeletonClip::isValid(clipStart)) {
        engine::Log::error("ClipStart in GirlEndLevel is missing");
        return;
    }
    engine::Ref<GirlEndLevel> self = this;
    skeletonRenderer->lazyPlay(*clipStart, [self] {
        // The end of the clip comes later than the call, so the widget and its renderer are looked
        // up anew here.
        GirlEndLevel* widget = self.get();
        if (!widget || !widget->skeletonRenderer) return;
        playLoop(*widget->skeletonRenderer, widget->clipLoopJar, "ClipLoopJar in GirlEndLevel is missing");
        // Raised even when the jar loop is missing, as playLoop merely logs that, so listeners
        // waiting for the start are still told.
        widget->signalStartAnimationEnded.invoke();
    });
}

void GirlEndLevel::hideJarAnimation() {
    if (!skeletonRenderer) return;
    if (!anim::SkeletonClip::isValid(clipDown)) {
        engine::Log::error("ClipDown in GirlEndLevel is missing");
        return;
    }
    engine::Ref<GirlEndLevel> self = this;
    skeletonRenderer->lazyPlay(*clipDown, [self] {
        GirlEndLevel* widget = self.get();
        if (!widget || !widget->skeletonRenderer) return;
        playLoop(*widget->skeletonRenderer, widget->clipLoopClap, "ClipLoopClap in GirlEndLevel is missing");
    });
}

}  // namespace bw
