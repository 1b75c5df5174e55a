#pragma once

#include <functional>

namespace bw::devices {

class FakeRewardedVideoOverlay;

// The stand-in for the ad network's rewarded video: whether a video is filled and could be shown now (ready
// unless a test or the developer menu says otherwise), and its showing on an overlay above every screen.
class FakeRewardedVideo {
public:
    // How long the video plays before Finish can be pressed.
    static constexpr double kVideoSeconds = 2.0;

    static bool isReady();
    static void setReady(bool ready);

    // Plays a video on the overlay: a bar fills for kVideoSeconds, then Finish ends it watched; Close ends it
    // unwatched at any time. The callback runs once, after the overlay is gone. Without a ready video, or
    // while another one plays, it runs at once with false.
    static void show(std::function<void(bool watched)> onEnd);
    static bool isShowing();
    // The playing video's overlay; none when no video plays.
    static FakeRewardedVideoOverlay* overlay();
    // Presses the overlay's buttons, as the player would; Finish does nothing before the video has played.
    static void pressFinish();
    static void pressClose();
};

}  // namespace bw::devices
