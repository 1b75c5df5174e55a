#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/runtime/manager.h"
#include "core/storage/key_value_reader.h"
#include "game/economy/ladder/player_multiple_rewarded.h"
#include "game/economy/wallet/bonus_gift.h"
#include "game/economy/wallet/booster.h"

namespace bw {

// The five-video ladder: up to five videos in a cycle of 24 hours, each giving one to three prizes drawn from
// a seed, the fifth the richest. The cycle is kept in the preferences; its prizes are credited at once.
class MultipleRewardedVideoManager : public ManagerInstance<MultipleRewardedVideoManager> {
public:
    static constexpr std::int64_t RESET_AFTER_MS = 86'400'000;
    static constexpr std::int32_t MaxVideoCount = 5;
    static constexpr std::int32_t kAvailableAfterLevel = 10;
    static constexpr const char* STORAGE_IS_INTRO_SHOWN = "multiple_rewarded.is_intro_shown";
    static constexpr const char* STORAGE_SEED = "multiple_rewarded.seed";
    static constexpr const char* kStorageCycle = "multiple_rewarded.cycle";

    enum class PrizeType : std::int32_t { Coins = 1, Booster = 2, UnlimitedLives = 3 };
    enum class PopUpMode : std::int32_t { NoVideoAvailable = 0, Waiting = 1, Watching = 2, Rewarding = 3 };

    struct PrizeItem {
        PrizeType type = PrizeType::Coins;
        std::int32_t quantity = 0;
        std::int64_t unlimitedLivesTime = 0;
        Booster booster = Booster::Breakdown;

        bool operator==(const PrizeItem&) const = default;
    };

    MultipleRewardedVideoManager();

    static bool isFeatureEnabled();
    // Drops the instance; nothing in the game calls it, so the ladder survives a re-login.
    static void relogin() { dropInstance(); }
    bool isFeatureAvailable() const;

    bool isIntroShown();
    void setIntroShown(bool shown);

    std::int32_t getSeed();
    void setSeed(std::int32_t value);
    void updateSeedByTimestamp(const BackendTime& time);

    BackendTime getEndTime() const { return eventInfo_.startTime + RESET_AFTER_MS; }
    bool isResetTimePassed() const;
    void onBeforePopUp() { resetIfNeeded(); }
    void resetIfNeeded() { isResetTimePassed(); }
    bool isWaiting() const;
    bool completedAllVideos() const { return eventInfo_.count == MaxVideoCount; }
    std::int32_t getCompletedVideosCount() const { return eventInfo_.count; }
    PopUpMode getPopUpMode() const;
    const PlayerMultipleRewarded& eventInfo() const { return eventInfo_; }

    static std::int32_t getTotalPrizesCount(std::int32_t index);
    // The prizes video number index + 1 draws from, besides the rare boosters.
    static std::vector<PrizeItem> regularPrizes(std::int32_t index);
    // The prizes of video number index + 1, drawn with the seed getSeed() + index.
    std::vector<PrizeItem> getRewardListByIndex(std::int32_t index);
    BonusGift getRewardGiftByIndex(std::int32_t index) { return getRewardGiftByPrizeList(getRewardListByIndex(index)); }
    // Unlimited lives and boosters; coins are not part of a reward record.
    static BonusGift getRewardGiftByPrizeList(const std::vector<PrizeItem>& prizes);

    // The video just watched: its prizes (credited), the count one up, a new cycle started when the last one
    // ended. None once five videos are done and the cycle still runs.
    std::vector<PrizeItem> giveReward();
    void showRewardedVideo(std::function<void(bool)> callback);

private:
    void storeCycle() const;

    PlayerMultipleRewarded eventInfo_;
    KeyValueReaderBool isIntroShown_{STORAGE_IS_INTRO_SHOWN};
    KeyValueReaderInt seed_{STORAGE_SEED};
};

const char* modeName(MultipleRewardedVideoManager::PopUpMode mode);
const char* prizeTypeName(MultipleRewardedVideoManager::PrizeType type);

}  // namespace bw
