#pragma once

#include <cstdint>

#include "shell/managers/i_rewarded_video_manager.h"

namespace bw::test {

// The rewarded-video manager of a screen test, installed while it lives: whether a video is ready is the test's
// to set (ready unless told otherwise); the viewer counts its toasts.
class FakeRewardedVideoManager final : public IRewardedVideoManager, public IRewardedVideoViewer {
public:
    explicit FakeRewardedVideoManager(bool ready = true) : ready_(ready) { IRewardedVideoManager::setInstance(this); }
    ~FakeRewardedVideoManager() override {
        if (IRewardedVideoManager::Instance() == this) IRewardedVideoManager::setInstance(nullptr);
    }
    FakeRewardedVideoManager(const FakeRewardedVideoManager&) = delete;
    FakeRewardedVideoManager& operator=(const FakeRewardedVideoManager&) = delete;

    void setReady(bool ready) { ready_.setValue(ready); }

    IBehaviorSubjectReadonly<bool>& videoAvailability() override { return ready_; }
    bool isReadyToShow() override { return ready_.value(); }
    IRewardedVideoViewer& viewer() override { return *this; }
    std::int32_t getWatchedVideosQuantity() const override { return 0; }
    void showNoVideoFillRateToast() override { ++toasts; }
    BehaviorSubject<BackendTime>& lastVideoTime() override { return lastVideoTime_; }

    int toasts = 0;

private:
    BehaviorSubject<bool> ready_;
    BehaviorSubject<BackendTime> lastVideoTime_{BackendTime::Unknown()};
};

}  // namespace bw::test
