/*
 * Runs a button that offers a rewarded video once per interval. refresh compares the end of the
 * wait with the backend time, switches the layout and, while waiting, starts a countdown whose end
 * calls refresh again. A click is accepted only in the Available state; it starts the video route
 * and reports the start and the finish through two signals.
 */
#include "screens/economy/rewards/daily_rewarded_video_coins_button.h"

#include "game/economy/rewards/player_daily_rewarded_video.h"
#include "record/holders/api.h"
#include "record/player/player.h"
#include "screens/economy/rewards/daily_rewarded_video_route.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/scenes/game_scene.h"
#include "shell/widgets/rewarded_video_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

using RewardedVideoState = DailyRewardedVideoCoinsButton::RewardedVideoState;

std::string_view stateName(RewardedVideoState state) {
    switch (state) {
        case RewardedVideoState::Available:
            return "Available";
        case RewardedVideoState::Wait:
            return "Wait";
    }
    // Reached only for a value outside the two enumerators. The results point to string literals,
    // so the views stay valid.
    return "";
}

BackendTime DailyRewardedVideoCoinsButton::waitEnd() {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    // Without a player the last watch time is Unknown, and the interval is added to that.
    const BackendTime last = player ? readDailyRewardedVideo(*player).lastRewardedVideoWatch : BackendTime::Unknown();
    return last + DailyRewardedVideoRoute::VIDEO_INTERVAL;
}

void DailyRewardedVideoCoinsButton::start() {
    // The state is worked out before the click listener is added, so a click is judged by a
    // refreshed state.
    refresh();
    if (RewardedVideoButton* button = rewardedVideoButton.get()) {
        button->signalOnClick.addListener([self = engine::Ref<DailyRewardedVideoCoinsButton>(this)] {
            if (DailyRewardedVideoCoinsButton* live = self.get()) live->onWatchVideoClick();
        });
    }
}

void DailyRewardedVideoCoinsButton::refresh() {
    // Until the backend time is valid nothing is decided: the state, the layout and the timer stay
    // as they are.
    if (!BackendTime::isTimeValid()) return;
    const BackendTime end = waitEnd();
    // The end itself already counts as available: a wait ending at 12:00:00 is over at 12:00:00.
    state_ = end <= BackendTime::Now() ? RewardedVideoState::Available : RewardedVideoState::Wait;
    if (StateLayout* layout = rewardedVideoState.get()) layout->setState(state_);
    BackwardTimer* countdown = timer.get();
    if (state_ != RewardedVideoState::Wait || !countdown) return;
    // refresh runs again after each wait, so the listener is added only once; otherwise each round
    // would add another call to refresh.
    if (!isTimeUpBound_) {
        isTimeUpBound_ = true;
        countdown->signalOnTimeUp.addListener([self = engine::Ref<DailyRewardedVideoCoinsButton>(this)] {
            if (DailyRewardedVideoCoinsButton* live = self.get()) live->refresh();
        });
    }
    // Started after the listener is in place, so the end of the countdown is not missed.
    countdown->startTimer(end);
}

void DailyRewardedVideoCoinsButton::onWatchVideoClick() {
    // The flag stops a second click from starting another route while the state is still
    // Available.
    if (isWatchVideoClicked_ || state_ != RewardedVideoState::Available) return;
    isWatchVideoClicked_ = true;
    GameScene* scene = GameScene::activeScene();
    if (!scene) return;
    DailyRewardedVideoRoute::startRewardedVideoRoute(VideoAdReferrer::BuyCoinsFreeVideo, *scene,
                                                     [finished = onWatchFinished_] {
                                                         if (GameScene::activeScene()) finished->invoke();
                                                     });
    onWatchStarted_.invoke();
}

}  // namespace bw
