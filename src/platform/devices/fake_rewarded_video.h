#pragma once

namespace bw::devices {

// The stand-in for the ad network's rewarded video: whether a video is filled and could be shown now. Ready
// unless a test or the developer menu says otherwise.
class FakeRewardedVideo {
public:
    static bool isReady();
    static void setReady(bool ready);
};

}  // namespace bw::devices
