#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/subjects/manual_subject_context.h"
#include "game/board/tables/i_merge_table_controller.h"
#include "game/board/tables/i_merge_table_manager_api.h"
#include "game/board/tables/merge_inventory_controller.h"
#include "platform/crypto/guid.h"

namespace bw {

// The board controller: keeps the board of the player record in step with every save. A save never sets the
// board itself; the queue's echo of the saved record carries the new revision, and taking it is what makes
// the saved copy current, recounts the items and refreshes the inventory.
class MergeTableController : public IMergeTableController, public std::enable_shared_from_this<MergeTableController> {
public:
    struct Setup {
        std::string tableId;
        std::shared_ptr<MergeRules> rules;
        std::shared_ptr<ExperienceLockController> cloudsLocks;
        std::shared_ptr<IMergeConsumablesActionsFactory> consumablesActionsFactory;
        std::shared_ptr<const MergeSceneTheme> sceneTheme;
        MergeTableFeatures features;
        std::vector<std::shared_ptr<ITableEvent>> tableEvents;
        std::optional<InGameEventInfo> eventInfo;
    };

    // The registry is not owned and outlives the controller. Subscribes to the cloud locks at once; the
    // subscription ends with the controller.
    MergeTableController(IMergeTableManagerApi& managerApi, Setup setup);
    ~MergeTableController() override;
    MergeTableController(const MergeTableController&) = delete;
    MergeTableController& operator=(const MergeTableController&) = delete;

    const std::string& tableId() const override { return tableId_; }
    BehaviorSubjectRepeat<std::int32_t>& onItemsOnTableChanged() override { return onItemsOnTableChanged_; }
    BehaviorSubjectNotNull<MergeTable>& lastTable() override { return lastTable_; }
    BehaviorSubjectNotNull<MergeContentList>& pendingContent() override { return pendingContent_; }
    ExperienceLockController& cloudsLocks() override { return *cloudsLocks_; }
    const std::vector<TableCloudInfo>& clouds() const override { return clouds_; }
    const std::unordered_set<Point>& ignoredPoints() const override { return ignoredPoints_; }
    const std::unordered_map<std::string, std::int32_t>& saleableItemsIfNotLast() const override {
        return saleableItemsIfNotLast_;
    }
    void init() override;
    MergeRules& mergeRules() override { return *mergeRules_; }
    const std::optional<InGameEventInfo>& eventInfo() const override { return eventInfo_; }
    IMergeInventoryController& inventoryController() override { return mergeInventoryController_; }
    const std::vector<std::shared_ptr<ITableEvent>>& tableEvents() const override { return tableEvents_; }
    void setNewTable(const MergeTable& table, PendingActionMode saveMode) override;
    void onPlayerUpdated(const JSONObject& storedBoard) override;
    void openMergeLevelScene(std::shared_ptr<ITaskController> taskController,
                             std::shared_ptr<IMergeGameEvent> gameEvent) override;
    std::int32_t getItemsAmount(const std::function<bool(const MergeItem&)>& condition) const override;
    std::int32_t getItemsAmount(const std::string& serializedId) const override;
    std::int32_t getItemsAmountFromTableOrInventory(const MergeItem* item) const override;
    std::vector<MergeItemLocation> findItems(const std::vector<MergeItemQuantity>& items) const override;
    void useMergeItems(const std::vector<MergeItemLocation>& locations, bool showRemoveAnimation) override;
    bool isEnoughItems(const std::vector<MergeItemQuantity>& requirements) const override;
    MergeContentList createNewContent(const MergeItemQuantity& quantity) const override;
    void addItemsToTable(const std::vector<MergeItemQuantity>& newItems, bool addToFront) override;
    void removePendingContent(const MergeCellContent& content) override;
    void ensureInitialTable() override;
    void resetTable() override;
    std::vector<MergeItemPtr> getGeneratorsFromInventory() const override;
    std::vector<MergeItemPtr> getAllGenerators() const override;
    std::vector<MergeItemPtr> getGeneratorFromBoard() const override;
    std::vector<MergeItemPtr> getAllProducedItemsFromGeneratorsList(
        const std::vector<MergeItemPtr>& generators) const override;
    const std::shared_ptr<const MergeSceneTheme>& sceneTheme() const override { return sceneTheme_; }
    const MergeTableFeatures& features() const override { return features_; }
    const std::shared_ptr<IMergeConsumablesActionsFactory>& mergeConsumablesActionsFactory() const override {
        return mergeConsumablesActionsFactory_;
    }
    Subject<std::vector<MergeItemLocation>>& onRemoveItemsFromTable() override { return onRemoveItemsFromTable_; }

    // The stored board last taken or written; none before the first.
    const std::shared_ptr<PlayerMergeTable>& playerMergeTable() const { return playerMergeTable_; }
    const crypto::Guid& lastRevision() const { return lastRevision_; }

private:
    // Every cell under a cloud whose lock is in the list.
    void updateCloudLocks(const std::vector<std::string>& lockedLocks);
    // Cells under still-locked clouds take the builder's initial contents.
    void initClouds(MergeTable& board);
    void publishStoredTable();
    void refreshPendingContent(const JSONObject& storedBoard);
    void recountItems();
    // The contents of the cells that are neither empty nor blocked, in board order.
    template <class Visit>
    void forEachUnblockedContent(const MergeTable& board, Visit&& visit) const;

    IMergeTableManagerApi& managerApi_;
    std::string tableId_;
    std::shared_ptr<PlayerMergeTable> playerMergeTable_;
    crypto::Guid lastRevision_ = crypto::Guid::newGuid();
    BehaviorSubjectNotNull<MergeTable> lastTable_;
    BehaviorSubjectNotNull<MergeContentList> pendingContent_{std::make_shared<MergeContentList>()};
    std::unordered_map<std::string, MergeItemQuantity> itemsOnTable_;
    std::int32_t itemsOnTableRevision_ = 0;
    BehaviorSubjectRepeat<std::int32_t> onItemsOnTableChanged_{0};
    std::unordered_map<std::string, std::int32_t> saleableItemsIfNotLast_;
    std::shared_ptr<MergeRules> mergeRules_;
    MergeTableFeatures features_;
    std::shared_ptr<const MergeSceneTheme> sceneTheme_;
    std::optional<InGameEventInfo> eventInfo_;
    std::vector<std::shared_ptr<ITableEvent>> tableEvents_;
    std::shared_ptr<IMergeConsumablesActionsFactory> mergeConsumablesActionsFactory_;
    std::shared_ptr<ExperienceLockController> cloudsLocks_;
    std::vector<TableCloudInfo> clouds_;
    std::unordered_set<Point> ignoredPoints_;
    bool cloudsInitMade_ = false;
    MergeInventoryController mergeInventoryController_;
    Subject<std::vector<MergeItemLocation>> onRemoveItemsFromTable_;
    // Released with the controller, so a replaced controller stops listening.
    ManualSubjectContext subscriptions_;
};

}  // namespace bw
