/*
 * Plays one rewarded video at a time on top of two function-local statics that the static methods
 * share: the ready flag and a reference to the overlay shown last.
 */
#include "platform/device_ui/fake_rewarded_video.h"

#include <utility>

#include "platform/device_ui/fake_rewarded_video_overlay.h"

namespace bw::devices {

namespace {

bool& readyFlag() {
    static bool ready = true;  // Instance storage of the stand-in.
    return ready;
}

engine::Ref<FakeRewardedVideoOverlay>& shownOverlay() {
    static engine::Ref<FakeRewardedVideoOverlay> overlay;  // Instance storage of the stand-in.
    return overlay;
}

}  // namespace

bool FakeRewardedVideo::isReady() {
    return readyFlag();
}

void FakeRewardedVideo::setReady(bool ready) {
    readyFlag() = ready;
}

void FakeRewardedVideo::show(std::function<void(bool watched)> onEnd) {
    // A refused show answers before it returns, so the callback can run inside the caller's own
    // call; an empty callback is skipped.
    if (!isReady() || isShowing()) {
        if (onEnd) onEnd(false);
        return;
    }
    shownOverlay() = &FakeRewardedVideoOverlay::create(std::move(onEnd));
}

bool FakeRewardedVideo::isShowing() {
    const FakeRewardedVideoOverlay* overlay = shownOverlay().get();
    // An overlay that has asked for its destruction no longer counts, so the next video can start
    // before the old object is gone.
    return overlay && !overlay->gameObject().isDestroyRequested();
}

FakeRewardedVideoOverlay* FakeRewardedVideo::overlay() {
    return isShowing() ? shownOverlay().get() : nullptr;
}

void FakeRewardedVideo::pressFinish() {
    if (FakeRewardedVideoOverlay* overlay = shownOverlay().get()) overlay->finish();
}

void FakeRewardedVideo::pressClose() {
    if (FakeRewardedVideoOverlay* overlay = shownOverlay().get()) overlay->close();
}

}  // namespace bw::devices
