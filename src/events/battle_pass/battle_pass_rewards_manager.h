#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/runtime/singleton.h"
#include "core/utils/random_source.h"
#include "game/economy/wallet/bonus_gift.h"

namespace bw {

// One reward of a stage: its branch, its picture id (which also tells its kind) and what it grants.
struct BattlePassReward {
    bool isRoyale = false;
    std::string rewardImage;
    BonusGift gift;
};

// One stage of the ladder; `pointsRequired` are the points from this stage to the next.
class BattlePassRewardsInfo {
public:
    BattlePassRewardsInfo(std::int32_t stage, std::int32_t pointsRequired, std::string freeImage,
                          std::string royaleImage, BonusGift freeGift, BonusGift royaleGift);

    std::int32_t stage() const { return stage_; }
    std::int32_t pointsRequired() const { return pointsRequired_; }
    const BattlePassReward& rewardPassFree() const { return rewardPassFree_; }
    const BattlePassReward& rewardPassRoyale() const { return rewardPassRoyale_; }

private:
    std::int32_t stage_;
    std::int32_t pointsRequired_;
    BattlePassReward rewardPassFree_;
    BattlePassReward rewardPassRoyale_;
};

// The ladder's 44 stages and their rewards. The last stage's royale counts are drawn once per process, when the
// table is first used, from the shared random source.
class BattlePassRewardsManager : public Singleton<BattlePassRewardsManager> {
public:
    static constexpr const char* RewardCoins = "Coins";
    static constexpr const char* RewardUnLimLives = "unlim-lives";
    static constexpr const char* RewardOpenBomb = "Start_Super";
    static constexpr const char* RewardStripes = "Stripes";
    static constexpr const char* RewardOpenStripes = "Start_BombStripe";
    static constexpr const char* RewardOpenMove = "Start_Moves5";
    static constexpr const char* RewardBomb = "Bomb";
    static constexpr const char* RewardChest = "Chest";
    static constexpr const char* RewardMysteryBox = "MysteryBox";
    static constexpr const char* RewardNewPet = "NewPet";

    using Table = std::map<std::int32_t, BattlePassRewardsInfo>;

    const std::int32_t rewardQuantity;

    BattlePassRewardsManager();

    // Fails with std::out_of_range for a stage outside the table.
    std::int32_t getPointRequiedById(std::int32_t id) const;
    const BattlePassRewardsInfo& getBattlePassRewardInfo(std::int32_t id) const;

    // The table with the last stage's royale counts drawn from `source`.
    static Table buildRewardsDateBase(IRandomSource& source);
    static const Table& rewardsDateBase();
};

}  // namespace bw
