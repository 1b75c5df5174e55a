#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/json/json_object.h"
#include "core/subjects/behavior_subject_not_null.h"
#include "core/subjects/behavior_subject_repeat.h"
#include "core/subjects/subject.h"
#include "game/board/model/merge_cell_content.h"
#include "game/board/model/merge_item.h"
#include "game/board/model/merge_item_location.h"
#include "game/board/model/merge_item_quantity.h"
#include "game/board/model/merge_rules.h"
#include "game/board/model/merge_rules_services.h"
#include "game/board/model/merge_table.h"
#include "game/board/tables/merge_table_features.h"
#include "game/board/tables/table_cloud_info.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/levels/main_board_rewards.h"
#include "record/pending/pending_action.h"

namespace bw {

class ExperienceLockController;
class IMergeConsumablesActionsFactory;
class IMergeInventoryController;
class ITableEvent;
class ITaskController;
class IMergeGameEvent;
struct MergeSceneTheme;

using MergeTablePtr = std::shared_ptr<MergeTable>;
using MergeContentList = std::vector<MergeCellContentPtr>;
using MergeContentListPtr = std::shared_ptr<MergeContentList>;

// The per-board service every subsystem uses: the board as last saved in the player record, its item
// counts, the items tasks take and rewards add, the cells under locked clouds and the board's inventory.
class IMergeTableController : public IMergeRulesTableView, public IMainBoardRewards {
public:
    virtual const std::string& tableId() const = 0;
    // Publishes a new revision number each time the item counts change.
    virtual BehaviorSubjectRepeat<std::int32_t>& onItemsOnTableChanged() = 0;
    // The board as last taken from the record; no value until the first one.
    virtual BehaviorSubjectNotNull<MergeTable>& lastTable() = 0;
    // A copy of the board's pending content as last seen in the record.
    virtual BehaviorSubjectNotNull<MergeContentList>& pendingContent() = 0;
    virtual ExperienceLockController& cloudsLocks() = 0;
    virtual const std::vector<TableCloudInfo>& clouds() const = 0;
    virtual void init() = 0;
    virtual MergeRules& mergeRules() = 0;
    virtual const std::optional<InGameEventInfo>& eventInfo() const = 0;
    virtual IMergeInventoryController& inventoryController() = 0;
    virtual const std::vector<std::shared_ptr<ITableEvent>>& tableEvents() const = 0;
    // Saves a clone of the board under a new revision.
    virtual void setNewTable(const MergeTable& table, PendingActionMode saveMode) = 0;
    // Takes a stored board of the record ({"id", "revisionId", "table"}) when its revision is new.
    virtual void onPlayerUpdated(const JSONObject& storedBoard) = 0;
    virtual void openMergeLevelScene(std::shared_ptr<ITaskController> taskController,
                                     std::shared_ptr<IMergeGameEvent> gameEvent) = 0;
    virtual std::int32_t getItemsAmount(const std::function<bool(const MergeItem&)>& condition) const = 0;
    virtual std::int32_t getItemsAmount(const std::string& serializedId) const = 0;
    virtual std::int32_t getItemsAmountFromTableOrInventory(const MergeItem* item) const = 0;
    virtual std::vector<MergeItemLocation> findItems(const std::vector<MergeItemQuantity>& items) const = 0;
    virtual void useMergeItems(const std::vector<MergeItemLocation>& locations, bool showRemoveAnimation) = 0;
    virtual bool isEnoughItems(const std::vector<MergeItemQuantity>& requirements) const = 0;
    virtual MergeContentList createNewContent(const MergeItemQuantity& quantity) const = 0;
    // Puts new items into the board's pending content, before or after the items already waiting.
    void addItemsToTable(const std::vector<MergeItemQuantity>& newItems, bool addToFront) override = 0;
    virtual void removePendingContent(const MergeCellContent& content) = 0;
    virtual void ensureInitialTable() = 0;
    virtual void resetTable() = 0;
    virtual std::vector<MergeItemPtr> getGeneratorsFromInventory() const = 0;
    virtual std::vector<MergeItemPtr> getAllGenerators() const = 0;
    virtual std::vector<MergeItemPtr> getGeneratorFromBoard() const = 0;
    virtual std::vector<MergeItemPtr> getAllProducedItemsFromGeneratorsList(
        const std::vector<MergeItemPtr>& generators) const = 0;
    virtual const std::shared_ptr<const MergeSceneTheme>& sceneTheme() const = 0;
    virtual const MergeTableFeatures& features() const = 0;
    // None while the board's consumables have no credit path.
    virtual const std::shared_ptr<IMergeConsumablesActionsFactory>& mergeConsumablesActionsFactory() const = 0;
    // Tells a running board view which items a task took away.
    virtual Subject<std::vector<MergeItemLocation>>& onRemoveItemsFromTable() = 0;
};

using MergeTableControllerPtr = std::shared_ptr<IMergeTableController>;

}  // namespace bw
