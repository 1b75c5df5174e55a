/*
 * Keeps the player's level and experience, publishing them from the merge record and saving
 * changes as pending actions. Each change starts from currentRecord, edits that copy and queues
 * it; the published level and experience move only when onPlayerUpdated receives a record.
 * Reaching a requirement only raises the level-up flag, and the level itself rises when
 * upgradePlayerLevel is called.
 */
#include "game/economy/levels/experience_manager.h"

#include "game/economy/common/player_record_access.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/common/whole_numbers.h"
#include "game/economy/levels/experience_levels.h"
#include "game/economy/levels/experience_save_action.h"
#include "game/economy/levels/main_board_rewards.h"
#include "platform/engine/log.h"
#include "record/holders/local_api.h"
#include "record/services/backend_server_time.h"

namespace bw {

namespace {

std::int32_t requirementOf(std::int32_t level) {
    return ExperienceLevels::Instance().requirementOf(level);
}

bool isOverflow(std::int32_t requirement, std::int32_t experience) {
    // Overflow starts strictly above one and a half times the requirement: for level 1, which
    // needs 10, 15 is still within the limit and 16 is over it.
    return static_cast<float>(requirement) * 1.5f < static_cast<float>(experience);
}

PlayerExperience normalized(PlayerExperience record) {
    // A record without a level reads as 0, while the level table starts at 1.
    if (record.level <= 0) record.level = 1;
    return record;
}

}  // namespace

void ExperienceManager::init() {
    subscribeToMergeRecord(*this, &ExperienceManager::onPlayerUpdated, LocalApi::Instance().ManagersContext());
}

void ExperienceManager::onPlayerUpdated(const MergePlayer& mergePlayer) {
    const PlayerExperience record = normalized(readRecordPart<PlayerExperience>(mergePlayer.experienceInfo));
    // Level and experience are set before the level-up flag, so a subscriber to the flag already
    // finds the new values.
    currentLevel_.setValue(record.level);
    experience_.setValue(record.experience);
    tryToChangeLevelUpStatus(record);
}

PlayerExperience ExperienceManager::currentRecord() const {
    const MergePlayerPtr& mergePlayer = LocalApi::Instance().currentPlayer();
    // With no player loaded, the result is level 1 with no experience.
    return normalized(mergePlayer ? readRecordPart<PlayerExperience>(mergePlayer->experienceInfo) : PlayerExperience());
}

void ExperienceManager::tryToChangeLevelUpStatus(const PlayerExperience& record) {
    // The level check is needed because the last level's requirement is 0, which any experience
    // would meet.
    isLevelUp_.setValue(hasNextLevel(record.level) && record.experience >= requirementOf(record.level));
}

std::int64_t ExperienceManager::now() const {
    return BackendServerTime::game().backendNow();
}

void ExperienceManager::addExperience(std::int32_t amount, RefererCategory category,
                                      const std::optional<InGameEventInfo>& currentEvent) {
    if (amount <= 0) return;
    PlayerExperience record = currentRecord();
    // Saturates, so a huge grant cannot wrap the total around to a negative number.
    record.experience = saturatedSum(record.experience, amount);
    // Raises the flag from the new total at once, without waiting for the record to come back.
    tryToChangeLevelUpStatus(record);

    IEconomyAnalytics& analytics = EconomyAnalytics::current();
    const auto mark = analytics.userInfo();
    // Logs only when no overflow time is marked yet and the marked level is not the current one,
    // so further gains in the same overflow do not log it again.
    if (isOverflow(requirementOf(record.level), record.experience) && mark && mark->experienceOverflowTime == 0 &&
        mark->experienceOverflowLevel != currentLevel_.value()) {
        analytics.logExperienceOverflow(now(), record.level);
    }
    saveOnBackend(record);
    analytics.logGameEconomyEvent(GameEconomyType::Earned, PaymentCurrency::Experience, amount, category, currentEvent,
                                  "");
}

void ExperienceManager::subtractExperience(std::int32_t amount) {
    PlayerExperience record = currentRecord();
    record.experience = flooredDifference(record.experience, amount);
    saveOnBackend(record);
}

void ExperienceManager::upgradePlayerLevel() {
    if (!isCanUpgradeLevel()) return;
    // The board is looked up before anything changes, so without one the level, the experience and
    // the rewards all stay as they were.
    IMainBoardRewards* mainBoard = MainBoardRewards::current();
    if (!mainBoard) {
        engine::Log::error("[Experience] no main board takes the level rewards; the level-up waits");
        return;
    }
    PlayerExperience record = currentRecord();
    const std::int32_t finishedLevel = record.level;
    record.level = finishedLevel + 1;
    // Takes off the finished level's requirement and carries the rest over: level 1 with 30
    // becomes level 2 with 20. That already meets level 2's 17, but each call raises one level, so
    // another call is needed.
    record.experience -= requirementOf(finishedLevel);
    mainBoard->addItemsToTable(ExperienceLevels::Instance().getInfoAboutLevel(finishedLevel).rewards, false);

    IEconomyAnalytics& analytics = EconomyAnalytics::current();
    // Measured against the new level: 40 at level 1 leaves 30 at level 2, above its limit of 25.5,
    // so an overflow is logged.
    if (isOverflow(requirementOf(record.level), record.experience))
        analytics.logExperienceOverflow(now(), record.level);
    else
        analytics.logExperienceOverflow(0, 0);
    saveOnBackend(record);
    analytics.logLevelUp(record.level);
}

bool ExperienceManager::isCanUpgradeLevel() const {
    const ExperienceLevelInfo info = getLevelInfo();
    // Level 19 has a requirement of 0, so the experience test alone would allow upgrades past the
    // end of the table.
    return info.currentLevelExperience >= info.nextLevelExperience && info.hasNextLevel;
}

bool ExperienceManager::hasNextLevel(std::int32_t level) {
    const ExperienceLevels& levels = ExperienceLevels::Instance();
    return level <= levels.levelsCount() && levels.containsLevel(level);
}

ExperienceLevelInfo ExperienceManager::getLevelInfo() const {
    ExperienceLevelInfo info;
    info.currentLevel = currentLevel_.value();
    info.currentLevelExperience = experience_.value();
    info.hasNextLevel = hasNextLevel(info.currentLevel);
    info.nextLevelExperience = requirementOf(info.currentLevel);
    return info;
}

// These are the items for completing the current level, the same row upgradePlayerLevel hands out.
std::vector<MergeItemQuantity> ExperienceManager::getRewardForCurrentLevel() const {
    return ExperienceLevels::Instance().getInfoAboutLevel(currentLevel_.value()).rewards;
}

void ExperienceManager::resetExperience() {
    PlayerExperience record = currentRecord();
    record.experience = 0;
    saveOnBackend(record);
}

void ExperienceManager::resetLevel() {
    PlayerExperience record = currentRecord();
    // Experience is kept, so the player may be able to level up again straight away.
    record.level = 1;
    saveOnBackend(record);
}

void ExperienceManager::resetExperienceOverflowTime() {
    EconomyAnalytics::current().logExperienceOverflow(0, currentLevel_.value());
}

void ExperienceManager::saveOnBackend(const PlayerExperience& info) {
    // The action carries level and experience together, so callers pass a full record based on
    // currentRecord; a half-filled one would overwrite the other value.
    queuePendingAction(std::make_shared<ExperienceSaveAction>(info), PendingActionMode::SaveImmediately);
}

}  // namespace bw
