/*
 * Keeps one process-wide ready flag, true at first, which setReady() overwrites and isReady()
 * reads back.
 */
#include "platform/devices/fake_rewarded_video.h"

namespace bw::devices {

namespace {

bool& readyFlag() {
    static bool ready = true;
    return ready;
}

}  // namespace

bool FakeRewardedVideo::isReady() {
    return readyFlag();
}

void FakeRewardedVideo::setReady(bool ready) {
    readyFlag() = ready;
}

}  // namespace bw::devices
