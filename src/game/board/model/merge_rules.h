#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/subjects/behavior_subject_repeat.h"
#include "game/board/model/merge_cell.h"
#include "game/board/model/merge_cell_content.h"
#include "game/board/model/merge_enums.h"
#include "game/board/model/merge_item.h"
#include "game/board/model/merge_item_info.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/model/merge_rules_services.h"
#include "game/board/model/monetization_policy.h"

namespace bw {

// The answers to every question the board mechanics ask about a cell or an item, and the factory of new
// contents in their starting state. One per board controller. A cell argument may be none.
class MergeRules {
public:
    static constexpr std::int32_t MIN_GENERATORS_COUNT_FOR_SALLING = 2;
    static constexpr std::int32_t MIN_PARTS_COUNT_FOR_SELLING = 1;
    // Milliseconds a bubble floats before it bursts.
    static constexpr std::int64_t bubbleTimeout = 60000;

    using LevelTaskItems = std::optional<std::vector<MergeItemPtr>>;

    // Takes the installed catalogue; taskControllerAccessor may be none.
    MergeRules(std::shared_ptr<const IMergeRulesPricing> pricing,
               std::shared_ptr<const IMergeTaskAccess> taskControllerAccessor,
               MonetizationPolicy monetizationPolicy = {});

    const IMergeRulesPricing& pricing() const { return *pricing_; }
    // The bubble and video limits, as read when the rules were built.
    const MonetizationPolicy& monetizationPolicy() const { return monetizationPolicy_; }
    // None without an accessor or while the accessor has no controller.
    const IMergeTaskAccess* getTaskController() const;
    // Linked by the board controller's init; not owned.
    void setTableController(const IMergeRulesTableView* tableController) { tableController_ = tableController; }
    // The items the active tasks require; no value until the first non-empty list.
    BehaviorSubjectRepeat<LevelTaskItems>& onLevelTasksChanged() { return onLevelTasksChanged_; }
    const MergeItemPtr& experienceItem() const { return experienceItem_; }
    const MergeItemPtr& bubbleReplacement() const { return bubbleReplacement_; }

    // Cell tests.
    bool isIgnoredCell(const MergeCell* cell) const;
    // Empty, ignored, web-covered or in a bubble.
    bool isBlockedContent(const MergeCell* cell) const;
    bool canMoveContent(const MergeCell* cell) const;
    static bool canPutToInventory(const MergeCell* cell);
    bool isGenerator(const MergeCell* cell) const;
    bool isChestLockedNow(const MergeCell* cell) const;
    bool canHaveTimeConstraint(const MergeCell* cell) const;
    MergeProducedByInteraction canProduceFromContent(const MergeCell* cell) const;
    bool hasItemRequiredForTask(const MergeCell* cell) const;

    // Content and item tests.
    static bool isBubbleContent(const MergeCellContent& content);
    // A drag may target any content that is not a bubble.
    static bool canMergeWith(const MergeCellContent& content) { return !isBubbleContent(content); }
    static bool canMergeItems(const MergeCellContent& content);
    static bool isProductionType(const MergeItem& item);
    static MergeProducedByInteraction canProduceItems(const MergeCellContent& content);
    static bool isLockedChestType(const MergeItem& item);
    static bool isLockedChestBeingOpened(const MergeCellContent& content);
    static bool isLockedChestOpened(const MergeCellContent& content);
    static bool isTimeConstraintType(const MergeItem& item);
    static bool isPartialRespawnAllowed(const MergeItem& item);
    static bool isEnergyItem(const MergeItem* item);
    static bool isGenerator(const MergeItem* item) { return isEnergyItem(item); }
    static bool isConsumableItem(const MergeItem& item);
    bool isItemSellable(const MergeItem& item) const;
    static MergeItemPtr getItemForTasks(const MergeCellContent* content) { return content ? content->item : nullptr; }

    // Factories and changes.
    MergeCellContentPtr createCellContent(MergeItemPtr item) const;
    MergeCellContentPtr createBubbleCellContent(MergeItemPtr item, BlockingLayerType layer) const;
    // What a burst bubble leaves.
    MergeCellContentPtr getBubbleReplacement() const { return createCellContent(bubbleReplacement_); }
    // One experience item for a mergeable, non-consumable result above level 3; nothing otherwise.
    std::vector<MergeCellContentPtr> getExtraItemsOnMerge(const MergeItem& newItem) const;
    // Resets the counters for a fresh placement.
    static void prepareToPuttingOnBoard(MergeCellContent& content);
    static void removeItemFromCell(MergeCell& cell) { cell.content = nullptr; }
    // The item one level below; the item itself at level 0.
    MergeItemPtr downgradeItem(const MergeItemPtr& item) const;
    // Milliseconds one speed-up skips.
    static std::int64_t getFullSpeedUpDuration(const MergeItem& item);
    // None for an item that is not a locked chest.
    static std::optional<LockedChestInfo> getLockedChestInfo(const MergeCellContent& content,
                                                             bool isOtherChestBeingOpenedNow);
    // The cell must hold a content with an item.
    MergeItemInfo getMergeItemInfo(const MergeCell& cell) const;
    // What merging two of the content's item makes (getMergeItemInfo's producedOnMerge); none when it does not
    // merge or is at its top level.
    MergeItemPtr getProducedOnMerge(const MergeCellContent& content) const;
    // Publishes the catalogue items of the ids (a missing entry for an unknown id); an empty set publishes
    // nothing.
    void onItemsForTasksUpdated(const std::set<std::string>& ids);

private:
    const IMergeItemsCatalogue& itemsList_;
    std::shared_ptr<const IMergeRulesPricing> pricing_;
    std::shared_ptr<const IMergeTaskAccess> taskControllerAccessor_;
    MonetizationPolicy monetizationPolicy_;
    const IMergeRulesTableView* tableController_ = nullptr;
    BehaviorSubjectRepeat<LevelTaskItems> onLevelTasksChanged_;
    MergeItemPtr experienceItem_;
    MergeItemPtr bubbleReplacement_;

    bool isSellableIfNotLast(const MergeItem& item) const;
    void fillMergeResult(const MergeItem& item, MergeItemInfo& info) const;
};

}  // namespace bw
