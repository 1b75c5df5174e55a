#pragma once

#include <cstdint>
#include <memory>

#include "core/callbacks/callback_types.h"
#include "game/economy/rewards/player_daily_rewarded_video.h"
#include "game/economy/rewards/rewarded_video_services.h"
#include "platform/engine/ref.h"

namespace bw {

class GameScene;
class RewardedVideoPopUp;

// Coins for a video: a video, then the result pop-up with 60 coins, or 150 instead after a second video that
// the pop-up may offer. The coins are credited once per route, when the record of the reward is queued (by a
// claim, the pop-up's close, a second video that fails, or a result pop-up that cannot open); a first video
// that fails gives nothing. The callback runs once at the end.
class DailyRewardedVideoRoute : public std::enable_shared_from_this<DailyRewardedVideoRoute> {
public:
    static constexpr std::int64_t VIDEO_INTERVAL = DailyRewardedVideoRules::kInterval;
    static constexpr std::int32_t kFirstVideoCoins = DailyRewardedVideoRules::kFirstVideoCoins;
    static constexpr std::int32_t kSecondVideoCoins = DailyRewardedVideoRules::kSecondVideoCoins;

    static void startRewardedVideoRoute(VideoAdReferrer referrer, GameScene& scene, CallbackVoid callback);

    // Exactly one video watched and another ready.
    bool canWatchMore() const;
    std::int32_t watchCount() const { return watchCount_; }

private:
    DailyRewardedVideoRoute(VideoAdReferrer referrer, GameScene& scene, CallbackVoid callback);

    void showVideo();
    void onVideoEnded(bool watched);
    void onPopUpOpened(RewardedVideoPopUp* popUp);
    void watchMore();
    void giveReward(std::int32_t coins);
    void end();

    engine::Ref<GameScene> scene_;
    CallbackVoid callback_;
    VideoAdReferrer referrer_;
    std::int32_t watchCount_ = 0;
    // The coins of the result shown last; granted when the route ends without a claim.
    std::int32_t shownCoins_ = 0;
    engine::Ref<RewardedVideoPopUp> popUp_;
    bool isRewardGiven_ = false;
    bool ended_ = false;
};

}  // namespace bw
