/*
 * Plays a rewarded video, shows its result in a pop-up and credits the coins, moving from step to
 * step through callbacks. Every ended video comes back to onVideoEnded, which pays and ends at
 * once or opens the pop-up; from there the player claims, closes or goes round again for a second
 * video. Pending video and pop-up callbacks hold a shared pointer to the route, so it needs no
 * other owner. Several paths can pay or finish, and isRewardGiven_ and ended_ let the first one
 * through.
 */
#include "screens/economy/rewards/daily_rewarded_video_route.h"

#include <string>

#include "core/prizes/i_scene_prize_destinations.h"
#include "core/time/backend_time.h"
#include "game/economy/common/player_record_access.h"
#include "game/economy/rewards/player_daily_rewarded_video.h"
#include "game/economy/wallet/coins_manager.h"
#include "game/economy/wallet/transaction_benefit_processor.h"
#include "platform/engine/log.h"
#include "screens/economy/rewards/rewarded_video_pop_up.h"
#include "shell/scenes/game_scene.h"

namespace bw {

DailyRewardedVideoRoute::DailyRewardedVideoRoute(VideoAdReferrer referrer, GameScene& scene, CallbackVoid callback)
    : scene_(&scene), callback_(std::move(callback)), referrer_(referrer) {}

void DailyRewardedVideoRoute::startRewardedVideoRoute(VideoAdReferrer referrer, GameScene& scene,
                                                      CallbackVoid callback) {
    // The route must be owned by a shared_ptr before showVideo calls shared_from_this;
    // std::make_shared cannot reach the private constructor.
    std::shared_ptr<DailyRewardedVideoRoute> route(new DailyRewardedVideoRoute(referrer, scene, std::move(callback)));
    route->showVideo();
}

bool DailyRewardedVideoRoute::canWatchMore() const {
    // The count is raised before this is asked, so it is 1 after the first video and 2 after the
    // second, which allows no third.
    return watchCount_ == 1 && RewardedVideoServices::current().isReadyToShow();
}

void DailyRewardedVideoRoute::showVideo() {
    RewardedVideoServices::current().showVideoAndLoadNextRoute(
        referrer_, [self = shared_from_this()](bool watched) { self->onVideoEnded(watched); });
}

void DailyRewardedVideoRoute::onVideoEnded(bool watched) {
    // When the first video fails, shownCoins_ is still 0 and giveReward does nothing; when the
    // second fails it is 60, and those are paid.
    if (!watched) {
        // A result hidden for this video still holds its coins.
        giveReward(shownCoins_);
        end();
        return;
    }
    ++watchCount_;
    // The second amount replaces the first: two videos pay 150, not 210.
    shownCoins_ = watchCount_ == 1 ? kFirstVideoCoins : kSecondVideoCoins;
    RewardedVideoServices::current().logFlowPoint("RewardedVideoTask", "Video" + std::to_string(watchCount_));
    GameScene* scene = scene_.get();
    if (!scene) {
        giveReward(shownCoins_);
        end();
        return;
    }
    RewardedVideoPopUp::Params params;
    params.coinsReward = shownCoins_;
    params.showWatchMore = canWatchMore();
    // Null when the scene has no prize destinations; the pop-up then closes without flying the
    // coins.
    params.prizeDestinations = dynamic_cast<IScenePrizeDestinations*>(scene);
    RewardedVideoPopUp::createPopUp(
        scene, params, [self = shared_from_this()](RewardedVideoPopUp* popUp) { self->onPopUpOpened(popUp); });
}

void DailyRewardedVideoRoute::onPopUpOpened(RewardedVideoPopUp* popUp) {
    if (!popUp) {
        engine::Log::warning("[DailyRewardedVideo] the result pop-up did not open; its coins are granted");
        giveReward(shownCoins_);
        end();
        return;
    }
    popUp_ = popUp;
    const std::weak_ptr<DailyRewardedVideoRoute> weak = weak_from_this();
    const std::shared_ptr<DailyRewardedVideoRoute> self = shared_from_this();
    popUp->signalOnWatchMore().addListener([weak] {
        if (auto route = weak.lock()) route->watchMore();
    });
    popUp->onClaimClick().addListener([weak] {
        if (auto route = weak.lock()) route->giveReward(route->shownCoins_);
    });
    // The pop-up's listeners keep the route while it is shown.
    popUp->signalOnClose().addListener([self] {
        // Does nothing after a claim, which has already paid; a close without one pays here.
        self->giveReward(self->shownCoins_);
        self->end();
    });
    // Kept only to compare addresses, never dereferenced.
    const RewardedVideoPopUp* shown = popUp;
    popUp->signalOnHide().addListener([self, shown] {
        // Gone without a close (its scene went): the shown coins are still the player's.
        if (self->popUp_.get() != shown) return;
        self->giveReward(self->shownCoins_);
        self->end();
    });
}

void DailyRewardedVideoRoute::watchMore() {
    RewardedVideoPopUp* popUp = popUp_.get();
    // Cleared before hide, so that the hide listener no longer finds its pop-up here and neither
    // pays 60 nor ends the route ahead of the second video.
    popUp_.reset();
    if (popUp) popUp->hide();
    showVideo();
}

void DailyRewardedVideoRoute::giveReward(std::int32_t coins) {
    if (isRewardGiven_ || coins <= 0) return;
    // Set before queueing, so a refused record is not tried again by the close that follows a
    // claim.
    isRewardGiven_ = true;
    PlayerDailyRewardedVideo state;
    state.lastRewardedVideoWatch = BackendTime::Now();
    const BonusGift gift;
    // The record goes first: it starts the next wait, and without it no coins may be credited.
    if (!queuePendingAction(std::make_shared<DailyRewardedVideoAction>(gift, state),
                            PendingActionMode::SaveImmediately)) {
        engine::Log::error("[DailyRewardedVideo] the reward could not be queued; no coins are credited");
        return;
    }
    CoinsManager::Instance().addCoins(coins, RefererCategory::CoinsForVideo, std::nullopt, "",
                                      PendingActionMode::SaveImmediately);
    TransactionBenefitProcessor::Instance().logBenefitToAnalytics(gift, RefererCategory::CoinsForVideo, std::nullopt,
                                                                  "", GameEconomyType::Earned);
}

void DailyRewardedVideoRoute::end() {
    if (ended_) return;
    ended_ = true;
    popUp_.reset();
    if (CallbackVoid callback = std::move(callback_)) callback();
}

}  // namespace bw
