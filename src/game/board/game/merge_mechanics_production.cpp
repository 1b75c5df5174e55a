/*
 * Takes items out of producers, refills producers over time, and handles chests, consumables and
 * bubbles on the board. Items are made in produceItemsToCell, which charges energy, places the
 * result and updates or removes the producer. recalculateTimeConstraint turns the stored respawn
 * time into earned items and a countdown, and updateIdleState derives the flags shown by the
 * animations. updateTimeConstraints applies both to cells whose countdown has ended, bursts
 * expired bubbles and counts the free cells that bubble spawning depends on. Speed-ups and chest
 * actions change the content first, then recalculate, and report the move last.
 */
#include <algorithm>

#include "game/board/game/merge_game_runner.h"
#include "game/board/game/merge_game_services.h"
#include "game/board/game/merge_mechanics.h"
#include "game/board/model/board_clock.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/model/merge_produced_items.h"
#include "record/services/backend_server_time.h"

namespace bw {

namespace {

// Milliseconds to refill one item of the batch; 0 without a batch.
std::int64_t perItemOf(const MergeItem& item) {
    // Integer division drops the remainder: 10000 ms for 3 items gives 3333 ms each.
    return item.productionItemsInBatch > 0 ? item.productionBatchRespawn / item.productionItemsInBatch : 0;
}

bool isMaxLevel(const MergeItem& item) {
    const MergeItemGroupPtr group = MergeItemsCatalogue::current().getGroup(item.groupId);
    return group && item.level >= group->getMaxLevel();
}

bool isTimeValid() {
    return BackendServerTime::game().isTimeValid();
}

}  // namespace

// A null target is rejected by produceItemsToCell before energy is charged, so target may be
// dereferenced once that call has succeeded.
bool MergeMechanics::produceItemsOnClick(MergeCell& cell) {
    if (rules().canProduceFromContent(&cell) != MergeProducedByInteraction::Click) return false;
    MergeCell* target = findNearestFreeCell(cell.coordinates());
    if (!produceItemsToCell(cell, target)) return false;
    if (target->content) {
        gameRunner_.tutorialsLogic().onItemProduced(*target);
        MergeGameServices::current().logProduceItem(*target->content->item);
    }
    return true;
}

// False means the board is unchanged, because the null checks and the energy payment come before
// the first write. The local producer pointer keeps the old content available to the animations
// after cell.content is replaced.
bool MergeMechanics::produceItemsToCell(MergeCell& cell, MergeCell* newItemCell) {
    if (!newItemCell || !cell.content) return false;
    const MergeCellContentPtr producer = cell.content;
    const MergeItemPtr item = producer->item;
    if (!useEnergy(*item)) return false;

    // The first argument is the number of items already made: with a limit of 10 and 7 left it is
    // 3. It must be computed before the decrement below.
    const NewMergeItem next = item->producedItems->getNext(item->productionLimit - producer->remainingProductionLimit,
                                                           preferredGeneratedItem_.get());
    MergeCellContentPtr newContent = rules().createCellContent(next.item);
    if (next.postProcessor) next.postProcessor->process(*newContent);

    MergeAnimationsLogic& animations = gameRunner_.animationsLogic();
    MergeCell* target = newItemCell;
    bool producerChanged = false;
    // A productionLimit of 0 skips the countdown, so such a producer is not used up here. When the
    // last unit goes, the producer leaves its cell, and in EmptySpaceProduction the item takes
    // that cell instead of the one passed in.
    if (item->productionLimit > 0 && --producer->remainingProductionLimit <= 0) {
        animations.destroyContent(*producer, cell.coordinates());
        cell.content = nullptr;
        producerChanged = true;
        if (item->productionMode == ProductionMode::EmptySpaceProduction) target = &cell;
    }
    // The item is about to overwrite a producer that still stands in its own cell, so the
    // producer's destroy animation has to be requested first.
    if (target == &cell && !producerChanged) {
        animations.destroyContent(*producer, cell.coordinates());
        producerChanged = true;
    }
    target->content = newContent;
    if (item->productionMode == ProductionMode::DowngradeProduction) {
        animations.destroyContent(*producer, cell.coordinates());
        cell.content = rules().createCellContent(rules().downgradeItem(item));
        animations.createMergeResult(cell, cell.coordinates());
        producerChanged = true;
    }
    if (rules().canHaveTimeConstraint(&cell) && cell.content->remainingItems > 0) --cell.content->remainingItems;
    animations.createProducedItem(producerChanged ? nullptr : producer.get(), *target, cell.coordinates(),
                                  target->coordinates());
    return true;
}

// Modes other than EnergyProduction cost nothing. A refusal also opens the purchase route, so call
// this once per attempted item.
bool MergeMechanics::useEnergy(const MergeItem& clickedItem) {
    if (clickedItem.productionMode != ProductionMode::EnergyProduction) return true;
    if (MergeGameServices::current().useEnergy(1, gameRunner_.mergeTableController().eventInfo())) return true;
    gameRunner_.showBuyEnergyRoute();
    return false;
}

bool MergeMechanics::produceItemsOnEmptySpace(MergeCell& cell) {
    if (rules().canProduceFromContent(&cell) != MergeProducedByInteraction::EmptySpace) return false;
    bool produced = false;
    for (MergeCell* neighbour : table().getDiagonalNeighbours(cell.coordinates())) {
        if (neighbour->content) continue;
        if (!produceItemsToCell(cell, neighbour)) break;
        produced = true;
        // The item just made may have used up the producer, so the rule is asked again before the
        // next neighbour.
        if (rules().canProduceFromContent(&cell) != MergeProducedByInteraction::EmptySpace) break;
    }
    if (rules().canProduceFromContent(&cell) != MergeProducedByInteraction::EmptySpace ||
        !cell.content->item->destroyOnFullRespawn) {
        return produced;
    }
    // A countdown set here means the producer is still refilling, so it stays on the board.
    recalculateTimeConstraint(cell);
    if (cell.content->timeConstraintInfo) return produced;
    // With 1 left, the decrement in produceItemsToCell reaches 0, which removes the producer and
    // puts the item in its place. For a limit of 5, the index passed to getNext becomes 4.
    if (cell.content->remainingProductionLimit > 0) cell.content->remainingProductionLimit = 1;
    return produceItemsToCell(cell, &cell) || produced;
}

bool MergeMechanics::consumeCellContent(MergeCell& cell) {
    if (!cell.content || !MergeRules::isConsumableItem(*cell.content->item)) return false;
    const MergeItemInfo info = rules().getMergeItemInfo(cell);
    if (!info.canConsume) return false;
    // Clearing the cell drops its pointer, so a copy is held for the animations. The signal is
    // emitted while the cell still holds the item.
    const MergeCellContentPtr content = cell.content;
    gameRunner_.animationsLogic().collectConsumables(info, *content);
    gameRunner_.tutorialsLogic().signalOnItemCollected().emit(cell.coordinates());
    gameRunner_.animationsLogic().destroyContent(*content, cell.coordinates());
    cell.content = nullptr;
    makeCellSelected(nullptr);
    onMoveMade(false);
    return true;
}

void MergeMechanics::refreshCellContent(MergeCell& cell) {
    if (rules().canHaveTimeConstraint(&cell)) recalculateTimeConstraint(cell);
    updateIdleState(cell);
    if (cell.content) gameRunner_.animationsLogic().updateTimeConstraint(*cell.content);
}

// Credits the items earned since lastItemRespawn, then either clears timeConstraintInfo or fills
// it with a new countdown. Credited time is added to lastItemRespawn, so a repeated call does not
// earn the same items twice.
void MergeMechanics::recalculateTimeConstraint(MergeCell& cell) {
    if (!rules().canHaveTimeConstraint(&cell)) {
        if (cell.content) cell.content->timeConstraintInfo.reset();
        return;
    }
    MergeCellContent& content = *cell.content;
    const MergeItem& item = *content.item;
    const std::int32_t batch = item.productionItemsInBatch;
    const std::int32_t minBatch = item.minBatchSize;
    const bool partial = MergeRules::isPartialRespawnAllowed(item);
    const std::int64_t perItem = perItemOf(item);
    const std::int64_t now = BoardClock::backendNow();

    // Moving the start to now keeps time spent full from counting towards items taken later.
    if (content.remainingItems >= batch) {
        content.timeConstraintInfo.reset();
        content.lastItemRespawn = now;
        return;
    }
    const std::int32_t missing = batch - content.remainingItems;
    // Zero is what a completed refill leaves behind; measured from it, the elapsed time would fill
    // the batch at once.
    if (content.lastItemRespawn <= 0) content.lastItemRespawn = now;
    // An emptied producer with a minimum batch stays blocked until that many items are back. Other
    // tags, such as UnlockedChest, pass through unchanged.
    if (content.tag == MergeCellContentTag::None && content.remainingItems == 0) {
        content.tag = minBatch <= 0 ? MergeCellContentTag::None : MergeCellContentTag::NeedsMinBatchRespawned;
    } else if (content.tag == MergeCellContentTag::NeedsMinBatchRespawned && content.remainingItems >= minBatch) {
        content.tag = MergeCellContentTag::None;
    }
    std::int64_t elapsed = now - content.lastItemRespawn;
    if (elapsed < 0) {
        content.lastItemRespawn = now;
        elapsed = 0;
    }
    // The minimum is taken in 64 bits before the cast, so a long absence cannot overflow the
    // count. With 60000 ms per item, 150000 elapsed and 5 missing, 2 items are earned.
    const std::int32_t earned =
        static_cast<std::int32_t>(std::min<std::int64_t>(perItem > 0 ? elapsed / perItem : 0, missing));
    // Without partial respawn the whole batch must be earned at once; as earned is capped by
    // missing, that requires an empty stock. Advancing by whole items keeps the remainder: in the
    // example above 120000 ms are used and 30000 count towards the third item.
    if ((partial && earned >= 1) || (!partial && earned >= batch)) {
        content.lastItemRespawn += perItem * earned;
        content.remainingItems = std::min(content.remainingItems + earned, batch);
    }
    if (content.remainingItems >= batch) {
        content.timeConstraintInfo.reset();
        content.lastItemRespawn = 0;
        if (content.tag == MergeCellContentTag::NeedsMinBatchRespawned) content.tag = MergeCellContentTag::None;
        return;
    }
    // One item in stock is enough to lift the countdown, unless the minimum batch is still owed.
    if (content.remainingItems >= 1 && content.tag != MergeCellContentTag::NeedsMinBatchRespawned) {
        content.timeConstraintInfo.reset();
        return;
    }
    TimeConstraintInfo info;
    // The start is moved back to when the stock would have been 0. With 60000 ms per item, 2 in
    // stock and a last respawn at 500000, timeFrom is 380000, and a minimum batch of 3 ends at
    // 560000.
    info.timeFrom = content.lastItemRespawn - perItem * content.remainingItems;
    const std::int64_t fullEnd = info.timeFrom + MergeRules::getFullSpeedUpDuration(item);
    const std::int64_t minEnd = info.timeFrom + perItem * std::max(minBatch, 1);
    info.timeTo = partial ? minEnd : fullEnd;
    info.speedUpPrice = getSpeedUpPrice(fullEnd - now);
    // Eligibility is judged on the time for the entire minimum batch, while the video skips just
    // the missing part. With a minimum of 3, 1 in stock and 60000 ms per item, 180000 is checked
    // and 120000 is skipped.
    if (minBatch >= 1 && minBatch - content.remainingItems >= 1 &&
        gameRunner_.monetizationLogic().canSpeedUpWithVideo(perItem * std::max(minBatch, 1))) {
        info.speedUpVideoAmount = minBatch;
        info.speedUpVideoDuration = perItem * (minBatch - content.remainingItems);
    }
    content.timeConstraintInfo = info;
}

void MergeMechanics::updateIdleState(MergeCell& cell) {
    if (!cell.content) return;
    MergeCellContent& content = *cell.content;
    content.idleBehaviourInfo.reset();
    // Creates the info on first use, so content to which none of the cases below apply keeps an
    // empty optional.
    const auto info = [&content]() -> IdleBehaviourInfo& {
        if (!content.idleBehaviourInfo) content.idleBehaviourInfo.emplace();
        return *content.idleBehaviourInfo;
    };
    if (rules().canProduceFromContent(&cell) != MergeProducedByInteraction::None) {
        info().canProduce = true;
        info().needsEnergy = content.item->productionMode == ProductionMode::EnergyProduction;
    }
    if (MergeRules::isLockedChestType(*content.item)) {
        info().isOpenedChest = MergeRules::isLockedChestOpened(content);
        if (!gameState_.chestBeingOpened) info().isClosedChest = rules().isChestLockedNow(&cell);
    }
    if (MergeRules::isConsumableItem(*content.item) && isMaxLevel(*content.item)) info().isMaxLevelConsumable = true;
    gameRunner_.animationsLogic().onIdleStateChange(content);
}

// Without valid backend time nothing is touched, and freeCells keeps its previous count. The
// initial pass refreshes every filled cell and resumes paused bubbles, but bursts none.
void MergeMechanics::updateTimeConstraints(bool isInitial) {
    if (!isTimeValid()) return;
    gameState_.freeCells = 0;
    bool burst = false;
    const std::optional<Point> touched = gameRunner_.inputHandler().touchStartPoint();
    const std::int64_t now = BoardClock::backendNow();
    for (MergeCell& cell : table()) {
        if (!cell.content) {
            if (isEmptyCell(&cell)) ++gameState_.freeCells;
            continue;
        }
        if (isInitial) {
            refreshCellContent(cell);
            if (MergeRules::isBubbleContent(*cell.content)) MergeMonetizationLogic::resumeBubble(*cell.content);
        } else if (cell.content->timeConstraintInfo && cell.content->timeConstraintInfo->timeTo < now) {
            refreshCellContent(cell);
        } else if (gameRunner_.monetizationLogic().containsExpiredBubble(cell) && cell.coordinates() != touched) {
            destroyBubbleInCell(cell);
            burst = true;
        }
    }
    updateActiveCellInfo();
    if (burst) onMoveMade(false);
}

std::int32_t MergeMechanics::getSpeedUpPrice(std::int64_t remaining) const {
    return rules().pricing().getSpeedUpPrice(remaining);
}

void MergeMechanics::speedUpActiveCell(std::int64_t duration) {
    MergeCell* cell = getSelectedCell();
    if (!cell || !rules().canHaveTimeConstraint(cell)) return;
    // Moving the start back makes the recalculation see more elapsed time: 120000 ms at 60000 per
    // item is worth two more items.
    cell->content->lastItemRespawn -= duration;
    onCustomActionFinished(*cell);
}

void MergeMechanics::speedUpActiveCellBatch() {
    if (const MergeCell* cell = getSelectedCell())
        speedUpActiveCell(MergeRules::getFullSpeedUpDuration(*cell->content->item));
}

void MergeMechanics::onCustomActionFinished(MergeCell& cell) {
    recalculateTimeConstraint(cell);
    updateIdleState(cell);
    updateActiveCellInfo();
    onMoveMade(false);
}

void MergeMechanics::openChest() {
    MergeCell* cell = getSelectedCell();
    if (!cell) return;
    const auto chest = MergeRules::getLockedChestInfo(*cell->content, false);
    if (!chest || !chest->canBeOpened) return;
    // The tag is set before recalculating, which would otherwise see None on an empty chest and
    // could ask for a minimum batch.
    cell->content->tag = MergeCellContentTag::UnlockedChest;
    recalculateTimeConstraint(*cell);
    updateIdleState(*cell);
    onMoveMade(false);
}

void MergeMechanics::unlockChest() {
    MergeCell* cell = getSelectedCell();
    if (!cell) return;
    cell->content->tag = MergeCellContentTag::UnlockedChest;
    // Unlike openChest, this fills the batch at once, so the recalculation finds a full stock and
    // clears the countdown.
    cell->content->remainingItems = cell->content->item->productionItemsInBatch;
    onCustomActionFinished(*cell);
}

void MergeMechanics::performBubbleAction(BubbleAction action) {
    MergeCell* cell = getSelectedCell();
    if (!cell || !rules().isBlockedContent(cell) || !MergeRules::isBubbleContent(*cell->content)) return;
    switch (action) {
        case BubbleAction::ResumeTimer:
            MergeMonetizationLogic::resumeBubble(*cell->content);
            break;
        case BubbleAction::PauseTimer:
            MergeMonetizationLogic::pauseBubble(*cell->content);
            break;
        case BubbleAction::UnlockBubble: {
            // The pointer copy keeps the bubble for its destroy animation after ordinary content
            // with the same item has taken the cell.
            const MergeCellContentPtr bubble = cell->content;
            cell->content = rules().createCellContent(bubble->item);
            gameRunner_.animationsLogic().destroyContent(*bubble, cell->coordinates());
            gameRunner_.animationsLogic().createMergeResult(*cell, cell->coordinates());
            break;
        }
    }
    onMoveMade(false);
}

// Does not report a move itself; updateTimeConstraints does so once after its loop, however many
// bubbles burst.
void MergeMechanics::destroyBubbleInCell(MergeCell& cell) {
    const MergeCellContentPtr bubble = cell.content;
    gameRunner_.animationsLogic().destroyContent(*bubble, cell.coordinates());
    if (MergeRules::isBubbleContent(*bubble)) {
        cell.content = rules().getBubbleReplacement();
        gameRunner_.animationsLogic().createMergeResult(cell, cell.coordinates());
    } else {
        cell.content = nullptr;
    }
}

}  // namespace bw
