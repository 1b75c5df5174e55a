#pragma once

#include <cstdint>

#include "core/runtime/singleton.h"
#include "core/time/backend_time.h"
#include "events/battle_pass/battle_pass_state_container.h"
#include "platform/engine/routine.h"

namespace bw {

// The battle pass's progress and claim state. Points fill a bar; each full bar moves one stage up, to the
// last stage at most. The stage, the points and the claim counter sit in the raw preferences (no key prefix),
// the claim lists in the secured store and the shown flags in KeyValue. It runs only while the build's switch
// is on; `init` reads what storage holds.
class BattlePassManager : public Singleton<BattlePassManager> {
public:
    static constexpr const char* CURRENT_STAGE = "currentStage";
    static constexpr const char* ACTIVE_POINT_PROGRESSBAR = "activePointProgressBar";
    static constexpr const char* BATTLE_PASS_STORAGE_CONTAINER = "battlePassButtonState";
    static constexpr const char* BATTLE_PASS_GIFT_COUNT = "battlePassGiftCount";
    static constexpr const char* BATTLE_PASS_ENTER_EVENT_WAS_SHOWN = "battlePassEnterEventWasShown";
    static constexpr const char* IS_FINAL_BATTLE_PASS_SHOWED_STORAGE = "isFinalBattlePassShowed";
    // 20 days.
    static constexpr std::int64_t DURATION = 1'728'000'000;

    static bool isFeatureEnabled();
    // The pass runs while its switch is on.
    static bool isActiveBattlePass();
    static bool startBattlePass();
    static bool isRoyaleActive() { return false; }
    static std::int32_t getBattlePassDaysLeft() { return 30; }
    // 20 October 2020, local midnight, as device time.
    static BackendTime getStart();
    static std::int64_t getDuration() { return DURATION; }
    static BackendTime getEnd();

    // Reads the progress, the counter, the claim lists (a frame-stepped read) and the final window's flag.
    void init();
    bool isInitialised() const { return initialised_; }
    void initProgressBarElements();
    void initGiftCount();
    void readFromStorage();
    engine::Routine readStorageData();
    void setBattlePassContainer();
    void saveToStorage() const;

    // Adds points; a surplus passes several stages, and points at the last stage are dropped.
    void setActivePointProgressBar(std::int32_t point);
    void updateActivePointProgressBar(std::int32_t value);
    void updateNeedlyPointToNextStepProgressBar();
    void saveProgressBarElements(std::int32_t newCurrentStage, std::int32_t newActivePointProgressBar);
    std::int32_t getCurrentStage() const { return currentStage_; }
    std::int32_t getActivePointProgressBar() const { return activePointProgressBar_; }
    std::int32_t needlyPointToNextStepProgressBar() const { return needlyPointToNextStepProgressBar_; }
    bool isBattlepassDone() const;

    // -1 not available, 0 ready to take, 1 taken.
    std::int32_t getBattlePassButtonStatePassFree(std::int32_t id) const;
    std::int32_t getBattlePassButtonStatePassRoyale(std::int32_t /*id*/) const { return -1; }
    static std::int32_t getBattlePassStateById(std::int32_t state);
    // Sets the entry and saves the lists; an entry outside the list is logged and left alone.
    void onRewardButtonClicked(std::int32_t index, std::int32_t value, bool isRoyale);
    const BattlePassStateContainer& battlePassStateContainer() const { return battlePassStateContainer_; }

    // The next value of the claim counter, stored.
    std::int32_t getGiftCount();
    void saveGiftCount() const;

    static bool isEnterPopUpAlreadyShown();
    static void setEnterPopUpShownState(bool isShown);
    bool isFinalBattlePassShowed() const { return isFinalBattlePassShowed_; }
    void setIsFinalBattlePassShowed(bool showed) { isFinalBattlePassShowed_ = showed; }
    void setFinalBattlePassPopUpStatus(bool isShowed);
    static bool isFreeBranchCollected() { return true; }
    static bool isPremiumBranchCollected() { return true; }

private:
    bool initialised_ = false;
    bool isFinalBattlePassShowed_ = false;
    std::int32_t currentStage_ = 0;
    std::int32_t activePointProgressBar_ = 0;
    std::int32_t needlyPointToNextStepProgressBar_ = 0;
    std::int32_t giftCount_ = 0;
    BattlePassStateContainer battlePassStateContainer_;
};

}  // namespace bw
