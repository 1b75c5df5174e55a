#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/callbacks/signals.h"
#include "core/time/backend_time.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

class BackwardTimer;
class GGButton;
class RewardedVideoButton;
class StateLayout;

// The store's coins-for-a-video button: available once the last reward is 24 hours of game-server time old,
// else counting down to that moment. Its first click starts the video route over the active scene.
class DailyRewardedVideoCoinsButton : public engine::Component {
public:
    enum class RewardedVideoState : std::int32_t { Available = 1, Wait = 3 };

    // The end of the wait after the current record's last reward; a record without one is available.
    static BackendTime waitEnd();

    // Nothing while game time is invalid; else the state is recomputed and shown, and in Wait the timer counts
    // down to the end of the wait and refreshes again then.
    void refresh();
    void onWatchVideoClick();

    RewardedVideoState state() const { return state_; }
    // Raised when the video flow starts, and when it has ended while a scene is still active; the latter also
    // after the button's object is gone (the store hides while the video plays).
    SignalVoid& onWatchStarted() { return onWatchStarted_; }
    SignalVoid& onWatchFinished() { return *onWatchFinished_; }

    engine::Ref<GGButton> watchVideoButton;
    // Drives watchVideoButton: its taps reach onWatchVideoClick only while a video is ready.
    engine::Ref<RewardedVideoButton> rewardedVideoButton;
    engine::Ref<BackwardTimer> timer;
    engine::Ref<StateLayout> rewardedVideoState;

protected:
    void start() override;

private:
    RewardedVideoState state_ = RewardedVideoState::Available;
    bool isWatchVideoClicked_ = false;
    bool isTimeUpBound_ = false;
    SignalVoid onWatchStarted_;
    std::shared_ptr<SignalVoid> onWatchFinished_ = std::make_shared<SignalVoid>();
};

std::string_view stateName(DailyRewardedVideoCoinsButton::RewardedVideoState state);

}  // namespace bw
