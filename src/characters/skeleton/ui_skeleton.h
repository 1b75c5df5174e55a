#pragma once

#include <optional>

#include "core/callbacks/callback_types.h"
#include "platform/anim/skeleton_clip.h"
#include "platform/ui/sprite.h"

namespace bw {

// A UI widget that plays skeletal clips. This form plays a clip as a flipbook of drawn frames,
// "fx/<clip name>/<frame>", at 24 frames a second times `timeScale`; between playbacks it shows the shown
// clip's first frame. A clip without frames shows nothing and ends at once.
class UISkeleton : public ui::Sprite {
public:
    // Stops any playback and shows the clip's first frame.
    void init();
    const std::optional<anim::SkeletonClip>& clip() const { return clip_; }
    void setClip(std::optional<anim::SkeletonClip> clip);

    void lazyPlay(const anim::SkeletonClip& clip, CallbackVoid callback);
    // `times` below 1 plays once.
    void lazyPlayClipMultipleTimes(const anim::SkeletonClip& clip, int times, CallbackVoid callback);
    void lazyPlayInfiniteClip(const anim::SkeletonClip& clip);

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    bool isPlaying() const { return playing_; }
    // The frame shown, from 0.
    int frame() const { return frame_; }

protected:
    void update() override;

private:
    void play(const anim::SkeletonClip& clip, int times, CallbackVoid callback);
    void showFrame(int frame);

    std::optional<anim::SkeletonClip> clip_;
    float timeScale_ = 1.0f;
    bool playing_ = false;
    // Playbacks left; 0 loops for ever.
    int timesLeft_ = 0;
    float elapsed_ = 0.0f;
    int frame_ = 0;
    CallbackVoid onEnd_;
};

}  // namespace bw
