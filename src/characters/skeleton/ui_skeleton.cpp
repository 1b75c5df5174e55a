/*
 * Plays a clip as a flipbook of sprites, choosing the frame from the time elapsed. The public play
 * calls share one routine that resets the state, and update then advances it until the playbacks
 * run out. A finished playback stays on its last frame, while init returns to the first.
 */
#include "characters/skeleton/ui_skeleton.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/resources/sprite_names.h"
#include "platform/engine/engine.h"

namespace bw {

namespace {

int frameCount(const std::optional<anim::SkeletonClip>& clip) {
    return clip ? sprite_names::flipbookFrames(clip->clipName) : 0;
}

}  // namespace

void UISkeleton::init() {
    playing_ = false;
    onEnd_ = nullptr;
    elapsed_ = 0.0f;
    showFrame(0);
}

void UISkeleton::setClip(std::optional<anim::SkeletonClip> clip) {
    clip_ = std::move(clip);
    init();
}

void UISkeleton::lazyPlay(const anim::SkeletonClip& clip, CallbackVoid callback) {
    play(clip, 1, std::move(callback));
}

void UISkeleton::lazyPlayClipMultipleTimes(const anim::SkeletonClip& clip, int times, CallbackVoid callback) {
    play(clip, std::max(times, 1), std::move(callback));
}

void UISkeleton::lazyPlayInfiniteClip(const anim::SkeletonClip& clip) {
    play(clip, 0, nullptr);
}

void UISkeleton::play(const anim::SkeletonClip& clip, int times, CallbackVoid callback) {
    clip_ = clip;
    elapsed_ = 0.0f;
    timesLeft_ = times;
    onEnd_ = std::move(callback);
    playing_ = true;
    showFrame(0);
    if (frameCount(clip_) == 0) {
        playing_ = false;
        // The callback is moved out before it is called, so it can start another clip without its
        // new callback being lost.
        if (CallbackVoid done = std::exchange(onEnd_, nullptr)) done();
    }
}

void UISkeleton::update() {
    if (!playing_) return;
    const int frames = frameCount(clip_);
    elapsed_ += engine::Engine::current().time().deltaTime() * timeScale_;
    const float clipLength = static_cast<float>(frames) / static_cast<float>(sprite_names::kFlipbookFps);
    // Loops because one long update can span several playbacks. With 12 frames at 24 a second a
    // playback lasts 0.5 s: at 0.6 s with 3 left, 2 remain and 0.1 s carries over, which shows
    // frame 2. A count of 0 is never lowered, so it repeats without end.
    while (elapsed_ >= clipLength) {
        if (timesLeft_ == 1) {
            playing_ = false;
            showFrame(frames - 1);
            // Returns right after the callback, which may have started a new clip and made the
            // local frame count stale.
            if (CallbackVoid done = std::exchange(onEnd_, nullptr)) done();
            return;
        }
        if (timesLeft_ > 1) --timesLeft_;
        elapsed_ -= clipLength;
    }
    showFrame(std::min(frames - 1, static_cast<int>(elapsed_ * static_cast<float>(sprite_names::kFlipbookFps))));
}

void UISkeleton::showFrame(int frame) {
    frame_ = frame;
    if (frameCount(clip_) == 0) {
        setSprite(std::string_view{});
        return;
    }
    setSprite(sprite_names::flipbookFrame(clip_->clipName, frame));
}

}  // namespace bw
