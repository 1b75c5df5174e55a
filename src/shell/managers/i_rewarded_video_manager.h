#pragma once

#include <cstdint>

#include "core/subjects/behavior_subject.h"
#include "core/time/backend_time.h"

namespace bw {

// The rewarded-video viewer as code that shows no video sees it.
class IRewardedVideoViewer {
public:
    virtual ~IRewardedVideoViewer() = default;
    // "The video is not available now. Please try again later" on the active scene.
    virtual void showNoVideoFillRateToast() = 0;
    // When the last rewarded video was watched to the end; unknown before the first.
    virtual BehaviorSubject<BackendTime>& lastVideoTime() = 0;
};

// The rewarded-video manager as the screens' video buttons and the interstitial layer reach it.
class IRewardedVideoManager {
public:
    virtual ~IRewardedVideoManager() = default;
    // A video is allowed for this player and the network has one ready; told only on change.
    virtual IBehaviorSubjectReadonly<bool>& videoAvailability() = 0;
    virtual bool isReadyToShow() = 0;
    virtual IRewardedVideoViewer& viewer() = 0;
    virtual std::int32_t getWatchedVideosQuantity() const = 0;

    // The manager set up for the process (not owned); none before its init.
    static IRewardedVideoManager* Instance() { return active(); }
    // The viewer of Instance(); none without it.
    static IRewardedVideoViewer* Viewer() { return active() ? &active()->viewer() : nullptr; }
    // nullptr clears it.
    static void setInstance(IRewardedVideoManager* manager) { active() = manager; }

private:
    static IRewardedVideoManager*& active() {
        // The process's one manager, set by its init.
        static IRewardedVideoManager* manager = nullptr;
        return manager;
    }
};

}  // namespace bw
