#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/time/backend_time.h"
#include "game/economy/wallet/bonus_gift.h"
#include "record/pending/pending_action.h"

namespace bw {

class Player;

// Coins for a video: one reward in a rolling day, of the first video's coins, or the second's after a second video.
struct DailyRewardedVideoRules {
    static constexpr std::int64_t kInterval = 86'400'000;
    static constexpr std::int32_t kFirstVideoCoins = 60;
    static constexpr std::int32_t kSecondVideoCoins = 150;
};

// The time of the last coins-for-video reward ("dailyRewardedVideo" of the ongoing events).
class PlayerDailyRewardedVideo : public JSONSupport {
public:
    // Game-server time; unknown in a new record.
    BackendTime lastRewardedVideoWatch;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// "economics.dailyRewardedVideo.view" {"gift", "state", "giftVersion": 1}: applies the gift, then puts the
// carried state in place of the record's.
class DailyRewardedVideoAction final : public PendingAction {
public:
    static constexpr std::string_view kActionId = "economics.dailyRewardedVideo.view";
    static constexpr std::string_view kApiVersion = "1.0";

    DailyRewardedVideoAction(BonusGift gift, PlayerDailyRewardedVideo state)
        : gift(std::move(gift)), state(std::move(state)) {}
    static std::shared_ptr<DailyRewardedVideoAction> fromParams(const JSONObject& params);

    BonusGift gift;
    PlayerDailyRewardedVideo state;

    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;
};

// A copy of the record's state; a missing one reads as new, an unreadable one too (logged).
PlayerDailyRewardedVideo readDailyRewardedVideo(const Player& player);

}  // namespace bw
