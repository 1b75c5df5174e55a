/*
 * Keeps the player's battle-pass progress: the current stage, the points in its bar, the claim
 * state of each stage on the free and royale lists, a gift counter and the shown flags of two
 * pop-ups. init loads the plain numbers directly and starts a routine that reads the claim lists.
 * Points enter through setActivePointProgressBar, which carries any surplus from stage to stage
 * and saves the result. Claims enter through onRewardButtonClicked, which writes the lists back to
 * secured storage. The ladder's length and the cost of each stage come from
 * BattlePassRewardsManager.
 */
#include "events/battle_pass/battle_pass_manager.h"

#include <chrono>
#include <string>

#include "config/game_features.h"
#include "core/resources/json_resource.h"
#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "core/ticker/each_second.h"
#include "events/battle_pass/battle_pass_rewards_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"

namespace bw {

namespace {

constexpr std::string_view kTag = "[BattlePassManager] ";

engine::Preferences& preferences() {
    return engine::Preferences::current();
}

// Stages count from 0, so a ladder of 30 rewards ends at stage 29.
std::int32_t lastStage() {
    return BattlePassRewardsManager::Instance().rewardQuantity - 1;
}

// The stored value of the key, or `fresh` stored when there is none.
std::int32_t readOrStore(const char* key, std::int32_t value, std::int32_t fresh) {
    if (preferences().hasKey(key)) return preferences().getInt(key);
    preferences().setInt(key, fresh);
    // With no stored key the caller keeps the value it passed in; fresh is what the next read
    // returns.
    return value;
}

// A list shorter than the ladder (a damaged record) gets the missing stages as ready to take.
void padToLadder(std::vector<std::int32_t>& list, const char* name) {
    const auto stages = static_cast<std::size_t>(BattlePassRewardsManager::Instance().rewardQuantity);
    // An empty list is left alone, because getBattlePassButtonStatePassFree reads it as taken,
    // while padding would make its stages ready to take.
    if (list.empty() || list.size() >= stages) return;
    engine::Log::warning(std::string(kTag) + name + " holds " + std::to_string(list.size()) + " stages of " +
                         std::to_string(stages) + "; the rest read as ready to take");
    // Only the tail is added: 3 stored stages on a ladder of 5 keep their states and gain two
    // zeros.
    list.resize(stages, 0);
}

}  // namespace

bool BattlePassManager::isFeatureEnabled() {
    return GameFeatures::battlePassEventFeature();
}

bool BattlePassManager::isActiveBattlePass() {
    return isFeatureEnabled();
}

bool BattlePassManager::startBattlePass() {
    return isFeatureEnabled();
}

BackendTime BattlePassManager::getStart() {
    using namespace std::chrono;
    return BackendTime::createFromDeviceTime(LocalDateTime(local_days(year(2020) / October / 20)));
}

BackendTime BattlePassManager::getEnd() {
    return getStart() + DURATION;
}

void BattlePassManager::init() {
    initialised_ = true;
    initProgressBarElements();
    initGiftCount();
    // init does not wait for this routine. While the lists are still empty, free stages up to the
    // current one read as taken.
    readFromStorage();
    isFinalBattlePassShowed_ = KeyValue::readBool(IS_FINAL_BATTLE_PASS_SHOWED_STORAGE);
}

void BattlePassManager::initProgressBarElements() {
    currentStage_ = readOrStore(CURRENT_STAGE, currentStage_, 0);
    activePointProgressBar_ = readOrStore(ACTIVE_POINT_PROGRESSBAR, activePointProgressBar_, 0);
    if (currentStage_ < 0 || currentStage_ > lastStage()) {
        engine::Log::error(std::string(kTag) + "Stored stage " + std::to_string(currentStage_) +
                           " is outside the ladder; reading it as the nearest stage");
        // On a ladder of 30, stage -2 becomes 0 and stage 40 becomes 29. isBattlepassDone tests
        // for equality, so a stage past the end would never count as done. The corrected number
        // reaches the preferences with the next points update.
        currentStage_ = currentStage_ < 0 ? 0 : lastStage();
    }
    if (activePointProgressBar_ < 0) {
        engine::Log::error(std::string(kTag) + "Stored points " + std::to_string(activePointProgressBar_) +
                           " are negative; reading them as 0");
        activePointProgressBar_ = 0;
    }
}

void BattlePassManager::initGiftCount() {
    giftCount_ = readOrStore(BATTLE_PASS_GIFT_COUNT, giftCount_, 1);
}

void BattlePassManager::readFromStorage() {
    static_cast<void>(EachSecond::startRoutine(readStorageData()));
}

engine::Routine BattlePassManager::readStorageData() {
    JsonResource::Result<BattlePassStateContainer> stored;
    // The routine may resume after init has returned and then uses this object's members, so the
    // manager must still exist at that point.
    co_await SecuredKeyValue::readAsync(BATTLE_PASS_STORAGE_CONTAINER, stored);
    if (stored.value) {
        battlePassStateContainer_ = *stored.value;
        padToLadder(battlePassStateContainer_.battlePassButtonStatePassRoyale, BattlePassStateContainer::kRoyaleKey);
        padToLadder(battlePassStateContainer_.battlePassButtonStatePassFree, BattlePassStateContainer::kFreeKey);
    } else {
        setBattlePassContainer();
    }
    // Runs on both paths, so padded lists as well as newly made ones are written back.
    saveToStorage();
}

void BattlePassManager::setBattlePassContainer() {
    BattlePassStateContainer& lists = battlePassStateContainer_;
    // A royale list already in memory counts as set up and leaves both lists as they are;
    // otherwise each gains one 0, ready to take, per stage.
    if (!lists.battlePassButtonStatePassRoyale.empty()) return;
    const auto stages = static_cast<std::size_t>(BattlePassRewardsManager::Instance().rewardQuantity);
    lists.battlePassButtonStatePassRoyale.insert(lists.battlePassButtonStatePassRoyale.end(), stages, 0);
    lists.battlePassButtonStatePassFree.insert(lists.battlePassButtonStatePassFree.end(), stages, 0);
}

void BattlePassManager::saveToStorage() const {
    SecuredKeyValue::writeAsyncLater(BATTLE_PASS_STORAGE_CONTAINER, battlePassStateContainer_);
}

void BattlePassManager::setActivePointProgressBar(std::int32_t point) {
    // Keeps a negative amount from pulling the bar below 0. An amount of 0 is accepted and still
    // moves a stage up if the points already held fill the bar.
    if (point < 0) {
        engine::Log::error(std::string(kTag) + "Ignoring negative points " + std::to_string(point));
        return;
    }
    updateActivePointProgressBar(point);
}

void BattlePassManager::updateActivePointProgressBar(std::int32_t value) {
    // Each full bar moves one stage up; the surplus goes on until it no longer fills the next bar.
    while (!isBattlepassDone()) {
        // The cost belongs to the current stage, so it is fetched again after each step up.
        updateNeedlyPointToNextStepProgressBar();
        // With 5 points held, 30 added and stages costing 10 and 20, the sum 35 clears the first
        // and leaves 25, which clears the second and leaves 5. The 64-bit sum keeps two large
        // amounts from overflowing.
        const std::int64_t sum = static_cast<std::int64_t>(value) + activePointProgressBar_;
        if (sum < needlyPointToNextStepProgressBar_) {
            activePointProgressBar_ = static_cast<std::int32_t>(sum);
            break;
        }
        ++currentStage_;
        activePointProgressBar_ = static_cast<std::int32_t>(sum - needlyPointToNextStepProgressBar_);
        // The added points are already part of the surplus; without this reset the next round
        // would count them twice.
        value = 0;
    }
    // On a finished ladder the loop does not run, so the new points are not added and the same
    // numbers are saved again.
    saveProgressBarElements(currentStage_, activePointProgressBar_);
}

void BattlePassManager::updateNeedlyPointToNextStepProgressBar() {
    needlyPointToNextStepProgressBar_ = BattlePassRewardsManager::Instance().getPointRequiedById(currentStage_);
}

void BattlePassManager::saveProgressBarElements(std::int32_t newCurrentStage, std::int32_t newActivePointProgressBar) {
    preferences().setInt(CURRENT_STAGE, newCurrentStage);
    preferences().setInt(ACTIVE_POINT_PROGRESSBAR, newActivePointProgressBar);
}

bool BattlePassManager::isBattlepassDone() const {
    // The last stage counts as done on arrival, with no bar of its own to fill.
    return currentStage_ + 1 == BattlePassRewardsManager::Instance().rewardQuantity;
}

std::int32_t BattlePassManager::getBattlePassButtonStatePassFree(std::int32_t id) const {
    // -1 marks a stage not reached yet. Testing this first makes such a stage read as locked even
    // when there is no list.
    if (id > currentStage_) return -1;
    const std::vector<std::int32_t>& free = battlePassStateContainer_.battlePassButtonStatePassFree;
    // No list (never read, or a record without one) and stages past its end read as taken.
    if (id < 0 || static_cast<std::size_t>(id) >= free.size()) return 1;
    return getBattlePassStateById(free[static_cast<std::size_t>(id)]);
}

// Passes -1 and 0 through and folds every other number into 1, so a stored 7 reads as taken.
std::int32_t BattlePassManager::getBattlePassStateById(std::int32_t state) {
    if (state == -1 || state == 0) return state;
    return 1;
}

void BattlePassManager::onRewardButtonClicked(std::int32_t index, std::int32_t value, bool isRoyale) {
    std::vector<std::int32_t>& list = isRoyale ? battlePassStateContainer_.battlePassButtonStatePassRoyale
                                               : battlePassStateContainer_.battlePassButtonStatePassFree;
    // Also catches a claim made while the lists are still empty: it is logged, and nothing is
    // changed or saved.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        engine::Log::error(std::string(kTag) + "No claim state for stage " + std::to_string(index));
        return;
    }
    list[static_cast<std::size_t>(index)] = value;
    saveToStorage();
}

// Each call raises the counter, saves it and returns the new value, so 1 becomes 2 on the first
// call. Calling it just to look at the count uses up a number.
std::int32_t BattlePassManager::getGiftCount() {
    ++giftCount_;
    saveGiftCount();
    return giftCount_;
}

void BattlePassManager::saveGiftCount() const {
    preferences().setInt(BATTLE_PASS_GIFT_COUNT, giftCount_);
}

bool BattlePassManager::isEnterPopUpAlreadyShown() {
    // This flag has no member to mirror it and is read from storage on each call, unlike the final
    // pop-up's flag.
    return KeyValue::readBool(BATTLE_PASS_ENTER_EVENT_WAS_SHOWN);
}

void BattlePassManager::setEnterPopUpShownState(bool isShown) {
    KeyValue::writeBool(BATTLE_PASS_ENTER_EVENT_WAS_SHOWN, isShown);
}

void BattlePassManager::setFinalBattlePassPopUpStatus(bool isShowed) {
    // Member and stored flag change together; init reads the stored one back into the member.
    isFinalBattlePassShowed_ = isShowed;
    KeyValue::writeBool(IS_FINAL_BATTLE_PASS_SHOWED_STORAGE, isShowed);
}

}  // namespace bw
