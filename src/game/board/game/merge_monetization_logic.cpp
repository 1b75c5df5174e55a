/*
 * Decides when a merge yields a bubble, which item it holds, and when a rewarded video may be
 * offered. spawnBubbleItem checks the free cells, getNextBubbleItem counts the merge and applies
 * the level and interval limits, and getBubblePossibleFit draws an item that the tasks demand. The
 * merge counter lives on the table, and the free cell count comes from MergeMechanics. A bubble's
 * timer is kept in the content's lastItemRespawn and tag, which the static functions change and
 * containsExpiredBubble checks.
 */
#include "game/board/game/merge_monetization_logic.h"

#include <algorithm>

#include "config/remote/remote_config_manager.h"
#include "core/utils/u_random.h"
#include "game/board/game/merge_game_runner.h"
#include "game/board/model/board_clock.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/tables/merge_demand_manager.h"
#include "game/economy/levels/level_manager.h"

namespace bw {

namespace {

constexpr const char* kBubbleSection = "bubble";

}  // namespace

// The policy is copied and both settings are read once, so later changes to either do not reach
// this object. Without configured values, 4 free cells and player level 3 apply.
MergeMonetizationLogic::MergeMonetizationLogic(MergeGameRunner& gameRunner)
    : gameRunner_(gameRunner),
      monetizationPolicy_(gameRunner.mergeRules().monetizationPolicy()),
      freeCellsForBubble_(RemoteConfigManager::Instance().getInt(kBubbleSection, "freeCellsForBubble", 4)),
      minLevelForBubbles_(RemoteConfigManager::Instance().getInt(kBubbleSection, "minPlayerLevelForBubbles", 3)) {}

MergeTable& MergeMonetizationLogic::table() const {
    return gameRunner_.currentTable();
}

MergeRules& MergeMonetizationLogic::mergeRules() const {
    return gameRunner_.mergeRules();
}

bool MergeMonetizationLogic::canSpawnBubble() const {
    return gameRunner_.mergeMechanics().gameState().freeCells >= freeCellsForBubble_;
}

MergeCellContentPtr MergeMonetizationLogic::spawnBubbleItem(const MergeCellContent& newContent) {
    // This check comes before the counting, so merges on a crowded board do not bring the next
    // bubble closer.
    if (!canSpawnBubble()) return nullptr;
    const std::optional<BubbleInfo> bubble = getNextBubbleItem(*newContent.item);
    if (!bubble) return nullptr;
    MergeCellContentPtr content = mergeRules().createBubbleCellContent(
        bubble->item, bubble->allowVideo ? BlockingLayerType::VideoBubble : BlockingLayerType::Bubble);
    resetBubbleTimers(*content);
    return content;
}

std::optional<BubbleInfo> MergeMonetizationLogic::getNextBubbleItem(const MergeItem& newMergeItem) {
    MergeTable& board = table();
    // Counting first means an interval of 5 is met by the fifth merge. Merges below the required
    // player level count too.
    ++board.mergesSinceLastBubble;
    if (LevelManager::Instance().currentLevel() < minLevelForBubbles_ ||
        board.mergesSinceLastBubble < monetizationPolicy_.intervalBetweenBubbles) {
        return std::nullopt;
    }
    const MergeItemPtr item = getBubblePossibleFit(newMergeItem);
    // The counter is not reset here, so the next counted merge tries again without waiting for
    // another interval.
    if (!item) return std::nullopt;
    board.mergesSinceLastBubble = 0;
    BubbleInfo bubble{item, canShowBubbleForVideo(*item)};
    monetization().logBubbleAction(BubbleAnalyticsAction::Appear, bubble);
    return bubble;
}

MergeItemPtr MergeMonetizationLogic::getBubblePossibleFit(const MergeItem& newMergedItem) const {
    // The demand is a cached copy per controller; its entries are created on lookup, so read a copy.
    MergeDemand demand = getItemsDemand();
    MergeGroupDemand& groupDemand = demand.getGroupDemand(newMergedItem.groupId);
    const std::int32_t top = std::max(newMergedItem.level, groupDemand.maxLevelInPossession);
    const std::int32_t bottom = monetizationPolicy_.minBubbleLevel;
    if (top < bottom) return nullptr;
    // The upper bound is exclusive, hence top + 1: levels 3 to 5 are drawn with range(3, 6). There
    // is a single draw, and an undemanded level yields no bubble, even if another level is wanted.
    const std::int32_t level = URandom::sharedSource().range(bottom, top + 1);
    MergeItemPtr item = MergeItemsCatalogue::current().getItem(newMergedItem.groupId, level);
    if (!item || groupDemand.getItemDemand(item->serializeId()).demand == 0) return nullptr;
    return item;
}

// All limits must hold together, and an unknown merge count rules the video out. With an interval
// of 20 and the last video bubble at merge 100, merge 119 is too early and 120 is enough.
bool MergeMonetizationLogic::canShowBubbleForVideo(const MergeItem& item) const {
    const IMergeMonetizationServices& services = monetization();
    const std::optional<std::int32_t> merges = services.mergedItems();
    const MergeMonetizationStatus today = services.statusToday();
    return today.rvUnlockedBubbles < monetizationPolicy_.maxVideoBubbles &&
           services.statusSession().rvUnlockedBubbles < monetizationPolicy_.maxVideoBubblesPerSession &&
           item.rarity <= static_cast<float>(monetizationPolicy_.maxRewardedVideoBubbleRarity) && merges &&
           *merges - today.mergesOnLastRvBubble >= monetizationPolicy_.intervalBetweenRvBubbles;
}

const MergeDemand& MergeMonetizationLogic::getItemsDemand() const {
    const IMergeTaskAccess* tasks = mergeRules().getTaskController();
    return MergeDemandManager::Instance().getTasksDemand(tasks ? tasks->demandTaskController() : nullptr);
}

bool MergeMonetizationLogic::canSpeedUpWithVideo(std::int64_t timeTillRespawn) const {
    const IMergeMonetizationServices& services = monetization();
    return services.isRewardedVideoReadyToShow() &&
           services.statusToday().rvSpeedUps < monetizationPolicy_.speedUpRewardedDailyLimit &&
           timeTillRespawn <= monetizationPolicy_.maxSpeedUpTime;
}

void MergeMonetizationLogic::resetBubbleTimers(MergeCellContent& content) {
    // Bubbles reuse the producers' respawn field as the start of their timer.
    content.lastItemRespawn = BoardClock::backendNow();
    content.tag = MergeCellContentTag::None;
}

void MergeMonetizationLogic::pauseBubble(MergeCellContent& content) {
    // The start time stays as it is; the tag alone keeps containsExpiredBubble from reporting the
    // bubble.
    content.tag = MergeCellContentTag::BubblePause;
}

void MergeMonetizationLogic::resumeBubble(MergeCellContent& content) {
    // The tag check keeps a running bubble from gaining extra time when resume is called on it.
    if (content.tag == MergeCellContentTag::BubblePause) resetBubbleTimers(content);
}

bool MergeMonetizationLogic::containsExpiredBubble(const MergeCell& cell) const {
    if (!cell.content || !MergeRules::isBubbleContent(*cell.content)) return false;
    const MergeRules& rules = mergeRules();
    if (!rules.isBlockedContent(&cell) || cell.content->tag == MergeCellContentTag::BubblePause) return false;
    return rules.getMergeItemInfo(cell).bubbleExpireTime < BoardClock::backendNow();
}

}  // namespace bw
