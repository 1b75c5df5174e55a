/*
 * Decides what can be done with a board cell or item (move, merge, produce, sell), prepares the
 * content of new items and gathers the facts for the information panel. Queries on a cell pointer
 * accept null and mostly rest on isBlockedContent, which treats missing, empty, ignored and
 * covered cells alike. A locked chest's state is read from its tag together with its remaining
 * items. The table and task controllers are optional, and the rules that use them have an answer
 * for their absence.
 */
#include "game/board/model/merge_rules.h"

#include <utility>

#include "game/board/model/board_clock.h"

namespace bw {

namespace {

constexpr const char* kExperienceGroupId = "xp-item";
constexpr const char* kBubbleReplacementGroupId = "crystal";
// A result above this level drops an experience item.
constexpr std::int32_t kHighestLevelWithoutExtraItem = 3;

bool isBlockingLayer(BlockingLayerType layer) {
    // The layers are named one by one, so a value outside the enumeration, such as 2, does not
    // block.
    return layer == BlockingLayerType::BlockedVisible || layer == BlockingLayerType::Bubble ||
           layer == BlockingLayerType::VideoBubble;
}

const MergeItem* itemOf(const MergeCell* cell) {
    return cell && cell->content ? cell->content->item.get() : nullptr;
}

}  // namespace

// A catalogue must be installed before construction, or current() throws std::logic_error. The
// experience and bubble replacement items are looked up once here, and either may be none if the
// catalogue lacks its group.
MergeRules::MergeRules(std::shared_ptr<const IMergeRulesPricing> pricing,
                       std::shared_ptr<const IMergeTaskAccess> taskControllerAccessor,
                       MonetizationPolicy monetizationPolicy)
    : itemsList_(MergeItemsCatalogue::current()),
      pricing_(std::move(pricing)),
      taskControllerAccessor_(std::move(taskControllerAccessor)),
      monetizationPolicy_(monetizationPolicy),
      onLevelTasksChanged_(std::nullopt),
      experienceItem_(itemsList_.getItem(kExperienceGroupId, 0)),
      bubbleReplacement_(itemsList_.getItem(kBubbleReplacementGroupId, 0)) {}

const IMergeTaskAccess* MergeRules::getTaskController() const {
    // An accessor that has no controller yet counts as no accessor, so callers need to test only
    // one pointer.
    return taskControllerAccessor_ && taskControllerAccessor_->hasTaskController() ? taskControllerAccessor_.get()
                                                                                   : nullptr;
}

bool MergeRules::isIgnoredCell(const MergeCell* cell) const {
    if (!cell) return true;
    // Without a table controller, no existing cell is ignored.
    return tableController_ && tableController_->ignoredPoints().contains(cell->coordinates());
}

bool MergeRules::isBlockedContent(const MergeCell* cell) const {
    // An empty cell counts as blocked too. Callers rely on this: once the function returns false,
    // both the cell and its content can be dereferenced.
    if (!cell || !cell->content || isIgnoredCell(cell)) return true;
    return isBlockingLayer(cell->content->blockingLayers);
}

bool MergeRules::canMoveContent(const MergeCell* cell) const {
    if (isIgnoredCell(cell)) return false;
    // Bubbles are blocking layers yet can be moved, so they have to be let through before the
    // general check. An ignored cell is refused even when it holds a bubble.
    if (cell->content && isBubbleContent(*cell->content)) return true;
    return !isBlockedContent(cell);
}

bool MergeRules::canPutToInventory(const MergeCell* cell) {
    return cell && cell->content && !isBubbleContent(*cell->content);
}

bool MergeRules::isGenerator(const MergeCell* cell) const {
    return !isBlockedContent(cell) && isEnergyItem(itemOf(cell));
}

bool MergeRules::isChestLockedNow(const MergeCell* cell) const {
    const MergeItem* item = itemOf(cell);
    return !isBlockedContent(cell) && item && isLockedChestType(*item) &&
           cell->content->tag == MergeCellContentTag::LockedChest;
}

bool MergeRules::canHaveTimeConstraint(const MergeCell* cell) const {
    const MergeItem* item = itemOf(cell);
    if (isBlockedContent(cell) || !item) return false;
    if (item->productionRenewals == ProductionRenewals::TimeConstrained) return true;
    // A locked chest has a running time only after it was started; until then its tag is
    // LockedChest and no time limit applies.
    return isLockedChestType(*item) && cell->content->tag == MergeCellContentTag::UnlockedChest;
}

MergeProducedByInteraction MergeRules::canProduceFromContent(const MergeCell* cell) const {
    const MergeItem* item = itemOf(cell);
    if (isBlockedContent(cell) || !item) return MergeProducedByInteraction::None;
    const MergeCellContent& content = *cell->content;
    const MergeProducedByInteraction interaction = canProduceItems(content);
    if (interaction != MergeProducedByInteraction::None && canHaveTimeConstraint(cell)) {
        // Timed producers also need stock. With a minimum batch of 3 and 2 items left, a producer
        // tagged NeedsMinBatchRespawned gives nothing, while the same producer without the tag can
        // still give its 2 items.
        if (content.remainingItems == 0) return MergeProducedByInteraction::None;
        if (content.tag == MergeCellContentTag::NeedsMinBatchRespawned && content.remainingItems < item->minBatchSize) {
            return MergeProducedByInteraction::None;
        }
    }
    return interaction;
}

bool MergeRules::hasItemRequiredForTask(const MergeCell* cell) const {
    const MergeItem* item = itemOf(cell);
    const IMergeTaskAccess* tasks = getTaskController();
    return !isBlockedContent(cell) && item && tasks && tasks->isRequiredForTask(item->serializeId());
}

bool MergeRules::isBubbleContent(const MergeCellContent& content) {
    return content.blockingLayers == BlockingLayerType::Bubble ||
           content.blockingLayers == BlockingLayerType::VideoBubble;
}

bool MergeRules::canMergeItems(const MergeCellContent& content) {
    // A started chest cannot merge, whether opening or opened; one that is still locked can.
    return content.item && content.item->mergeAbility == MergeAbility::Mergeable &&
           content.tag != MergeCellContentTag::UnlockedChest;
}

bool MergeRules::isProductionType(const MergeItem& item) {
    return item.producedItems && item.productionMode != ProductionMode::NoProduction;
}

MergeProducedByInteraction MergeRules::canProduceItems(const MergeCellContent& content) {
    // The content must have an item; unlike the chest checks below, this does not test for one.
    const MergeItem& item = *content.item;
    const ProductionMode mode = item.producedItems ? item.productionMode : ProductionMode::NoProduction;
    if (mode == ProductionMode::NoProduction) return MergeProducedByInteraction::None;
    if (isLockedChestType(item) && content.tag == MergeCellContentTag::LockedChest) {
        return MergeProducedByInteraction::None;
    }
    // An opened chest gets past both chest checks, since it has the UnlockedChest tag and items
    // remaining.
    if (isLockedChestBeingOpened(content)) return MergeProducedByInteraction::None;
    return mode == ProductionMode::EmptySpaceProduction ? MergeProducedByInteraction::EmptySpace
                                                        : MergeProducedByInteraction::Click;
}

bool MergeRules::isLockedChestType(const MergeItem& item) {
    return item.productionRenewals == ProductionRenewals::TimeConstrainedLockedChest;
}

bool MergeRules::isLockedChestBeingOpened(const MergeCellContent& content) {
    // The tag is the same for an opening and an opened chest; only the remaining items tell them
    // apart, with 0 meaning that it is still opening.
    return content.item && isLockedChestType(*content.item) && content.tag == MergeCellContentTag::UnlockedChest &&
           content.remainingItems == 0;
}

bool MergeRules::isLockedChestOpened(const MergeCellContent& content) {
    return content.item && isLockedChestType(*content.item) && content.tag == MergeCellContentTag::UnlockedChest &&
           content.remainingItems > 0;
}

bool MergeRules::isTimeConstraintType(const MergeItem& item) {
    return item.productionRenewals == ProductionRenewals::TimeConstrained || isLockedChestType(item);
}

bool MergeRules::isPartialRespawnAllowed(const MergeItem& item) {
    return !isLockedChestType(item);
}

bool MergeRules::isEnergyItem(const MergeItem* item) {
    return item && item->productionMode == ProductionMode::EnergyProduction;
}

bool MergeRules::isConsumableItem(const MergeItem& item) {
    return item.mergeConsumableType != MergeConsumableType::None && item.consumableAmount > 0;
}

bool MergeRules::isSellableIfNotLast(const MergeItem& item) const {
    if (!tableController_) return false;
    const auto& counts = tableController_->saleableItemsIfNotLast();
    const auto found = counts.find(item.groupId);
    // A group missing from the counts is not sellable. Counts are looked up by group id alone, so
    // the item's level plays no part.
    if (found == counts.end()) return false;
    const std::int32_t needed = isEnergyItem(&item) ? MIN_GENERATORS_COUNT_FOR_SALLING : MIN_PARTS_COUNT_FOR_SELLING;
    return found->second >= needed;
}

bool MergeRules::isItemSellable(const MergeItem& item) const {
    // The order decides. allowSelling overrides even prohibitSelling. With a task controller
    // present, allowSellingIfNotLast gives the final answer; without one, such an item falls
    // through to the general rules below.
    if (item.allowSelling) return true;
    if (getTaskController() && item.allowSellingIfNotLast) return isSellableIfNotLast(item);
    if (item.producedItems && (item.productionMode == ProductionMode::EnergyProduction ||
                               item.productionMode == ProductionMode::EmptySpaceProduction)) {
        return false;
    }
    return !item.prohibitSelling;
}

MergeCellContentPtr MergeRules::createCellContent(MergeItemPtr item) const {
    auto content = std::make_shared<MergeCellContent>(std::move(item));
    prepareToPuttingOnBoard(*content);
    return content;
}

MergeCellContentPtr MergeRules::createBubbleCellContent(MergeItemPtr item, BlockingLayerType layer) const {
    MergeCellContentPtr content = createCellContent(std::move(item));
    // Set after the preparation, so the bubble holds content with the same starting stock, limit
    // and tag as an uncovered item.
    content->blockingLayers = layer;
    return content;
}

std::vector<MergeCellContentPtr> MergeRules::getExtraItemsOnMerge(const MergeItem& newItem) const {
    // The first level that qualifies is 4, shown to players as 5 by displayLevel. Consumables and
    // items that cannot merge drop nothing.
    const bool dropsExperience = newItem.mergeAbility == MergeAbility::Mergeable &&
                                 newItem.level > kHighestLevelWithoutExtraItem &&
                                 newItem.mergeConsumableType == MergeConsumableType::None;
    if (!dropsExperience || !experienceItem_) return {};
    return {createCellContent(experienceItem_)};
}

void MergeRules::prepareToPuttingOnBoard(MergeCellContent& content) {
    if (!content.item) return;
    const MergeItem& item = *content.item;
    content.remainingProductionLimit = item.productionLimit;
    content.lastItemRespawn = 0;
    content.remainingItems = item.productionItemsInBatch;
    // Starting empty, the refill is timed from this moment, so the stamp has to be the current
    // backend time and not 0.
    if (item.productionStartEmpty) {
        content.lastItemRespawn = BoardClock::backendNow();
        content.remainingItems = 0;
    }
    // Runs last so that a chest begins without items whatever its batch size; a positive count
    // would make it look opened as soon as it was started.
    if (isLockedChestType(item)) {
        content.remainingItems = 0;
        content.tag = MergeCellContentTag::LockedChest;
    }
}

MergeItemPtr MergeRules::downgradeItem(const MergeItemPtr& item) const {
    // The lowest level has nothing below it, so the item comes back unchanged.
    if (!item || item->level <= 0) return item;
    return itemsList_.getItem(item->groupId, item->level - 1);
}

std::int64_t MergeRules::getFullSpeedUpDuration(const MergeItem& item) {
    if (item.productionSpeedUpStep <= 0) return item.productionBatchRespawn;
    // For a batch of 6 items refilling in 60 minutes, one item takes 10 minutes, so a step of 2
    // covers 20 minutes. The time per item is a whole-number division and drops any remainder.
    return item.itemRespawnTime() * item.productionSpeedUpStep;
}

std::optional<LockedChestInfo> MergeRules::getLockedChestInfo(const MergeCellContent& content,
                                                              bool isOtherChestBeingOpenedNow) {
    if (!content.item || !isLockedChestType(*content.item)) return std::nullopt;
    LockedChestInfo info;
    info.blockedByOtherChest = isOtherChestBeingOpenedNow;
    info.isBeingOpened = isLockedChestBeingOpened(content);
    info.isOpened = isLockedChestOpened(content);
    info.openChestDuration = content.item->productionBatchRespawn;
    // Only a chest that has not been started can be opened, and only while no other chest is
    // opening.
    info.canBeOpened = !info.blockedByOtherChest && !info.isBeingOpened && !info.isOpened;
    return info;
}

// Reads info.producedByInteraction to decide on the upgrade booster, so a caller that needs that
// flag must set the interaction first. An unknown group leaves info untouched.
void MergeRules::fillMergeResult(const MergeItem& item, MergeItemInfo& info) const {
    const MergeItemGroupPtr group = itemsList_.getGroup(item.groupId);
    if (!group) return;
    // In a chain of 5 items the maximum level is 4: level 3 gives the item of level 4, and level 4
    // is marked as the maximum.
    if (item.level < group->getMaxLevel()) {
        info.producedOnMerge = group->getItemWithLevel(item.level + 1);
        if (info.producedByInteraction == MergeProducedByInteraction::None) info.boosterUpgrade = true;
    } else {
        info.isMaxLevel = true;
    }
}

MergeItemPtr MergeRules::getProducedOnMerge(const MergeCellContent& content) const {
    // Bubbles are ruled out here, but web-covered content still reports its merge result.
    if (!canMergeItems(content) || isBubbleContent(content)) return nullptr;
    MergeItemInfo info;
    fillMergeResult(*content.item, info);
    return info.producedOnMerge;
}

// The cell must have a content with an item. The order of steps matters: the interaction is set
// before the merge result is filled in, and the blocked branch later withdraws the upgrade booster
// and sell price granted earlier.
MergeItemInfo MergeRules::getMergeItemInfo(const MergeCell& cell) const {
    const MergeCellContent& content = *cell.content;
    const MergeItem& item = *content.item;
    const bool blocked = isBlockedContent(&cell);

    MergeItemInfo info;
    info.producedByInteraction = blocked ? MergeProducedByInteraction::None : canProduceItems(content);
    info.isBlocked = blocked;
    info.hasLevel = item.mergeAbility == MergeAbility::Mergeable;
    if (canMergeItems(content)) fillMergeResult(item, info);
    if (!blocked) {
        // Level 0 has no lower level to break down into, and anything that produces is excluded.
        info.boosterBreakdown =
            info.hasLevel && info.producedByInteraction == MergeProducedByInteraction::None && item.level >= 1;
        info.boosterSupercharger = isGenerator(&cell);
    }
    if (isItemSellable(item)) info.sellPrice = item.sellPrice;
    if (item.mergeConsumableType != MergeConsumableType::None && !blocked && item.consumableAmount > 0) {
        info.canConsume = true;
        info.consumeAmount = item.consumableAmount;
    }
    if (blocked) {
        if (isBubbleContent(content)) {
            info.unblockPrice = pricing_->getBubbleUnlockPrice(content);
            info.bubbleUnlock = true;
            // Caps the expiry at one full timeout from now, which matters when the content's stamp
            // lies ahead of the clock. With a timeout of 60 s, a clock at 1000 s and a stamp of
            // 1030 s, the result is 1060 s, not 1090 s.
            const std::int64_t latestExpiry = BoardClock::plus(BoardClock::backendNow(), bubbleTimeout);
            const std::int64_t expiry = BoardClock::plus(content.lastItemRespawn, bubbleTimeout);
            info.bubbleExpireTime = expiry > latestExpiry ? latestExpiry : expiry;
        } else {
            info.unblockPrice = pricing_->getUnlockPrice(content);
        }
        info.boosterUpgrade = false;
        info.sellPrice = 0;
    }
    // Takes back what fillMergeResult may have set for a bubble. Web-covered content keeps its
    // merge result even though it is blocked.
    if (isBubbleContent(content)) info.producedOnMerge = nullptr;
    info.boosterDuplicate = info.producedByInteraction == MergeProducedByInteraction::None && !blocked &&
                            pricing_->duplicateBoosterEnabled();
    return info;
}

void MergeRules::onItemsForTasksUpdated(const std::set<std::string>& ids) {
    // An empty set is ignored, so the last published list stays in force.
    if (ids.empty()) return;
    std::vector<MergeItemPtr> items;
    items.reserve(ids.size());
    // An id the catalogue does not know adds an empty pointer, so listeners must expect gaps. The
    // entries follow the set's text order.
    for (const std::string& id : ids) items.push_back(itemsList_.getItemBySerializationId(id));
    onLevelTasksChanged_.setValue(std::move(items));
}

}  // namespace bw
