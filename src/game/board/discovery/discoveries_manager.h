#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/runtime/manager.h"
#include "core/subjects/manual_subject_context.h"
#include "game/board/discovery/main_world_tasks.h"
#include "game/board/discovery/merge_item_dependency.h"
#include "game/board/model/merge_item.h"
#include "game/board/model/merge_item_quantity.h"
#include "record/player/merge_player.h"

namespace bw {

class IMergeItemsCatalogue;

enum class KnownItemState : std::int32_t { NotKnown = 0, KnownItem = 1, NextKnownItem = 2 };

// One way to get stuck: a task asks for an item of these groups while the board lacks the producer.
struct MissingItemInfo {
    std::vector<std::string> groupIdsInTask;
    // The condition holds while the board holds no unblocked item of this group at this level or above.
    MergeItemPtr minItemOnTable;
    std::vector<MergeItemPtr> prizes;
};

// Item discovery over the catalogue's production graph: each chain's rarity, sell and purchase prices and
// whether it may be sold; the items the player has discovered; the free items the game server put aside;
// and the gift chest offered when every main task waits on a missing producer.
class DiscoveriesManager : public Manager<DiscoveriesManager> {
public:
    ~DiscoveriesManager() override;

    static constexpr float PRODUCTION_LIMIT_RARITY_MULTIPLIER = 5.0f;
    // Free items and prizes shown at once.
    static constexpr std::size_t kShownItems = 3;
    // Done map tasks the main world needs before a prize is offered.
    static constexpr std::int32_t kMinDoneTasksForPrize = 1;
    // Rarity passes allowed per node of the graph; a production cycle that keeps lowering a rarity ends here.
    static constexpr std::size_t kPropagationPassesPerNode = 64;

    // Builds the graph, rarities and prices, the missing-item table, and follows the merge part of the record.
    void init() override;

    // Graph, rarity and prices over the installed catalogue; every build starts from the catalogue's
    // definitions.
    void buildDatabase();

    bool isKnownItem(const MergeItem& item) const;
    KnownItemState getKnownState(const MergeItem& item) const;
    // Buffers a save of the whole set (it leaves with the next queued action) when any item was new.
    void addKnownItems(const std::vector<MergeItemPtr>& items);
    const std::set<std::string>& knownItems() const { return knownItems_; }

    // The item's node, made on first request.
    MergeItemDependencyPtr getItemDependency(const MergeItemPtr& item);
    static std::vector<MergeItemPtr> getProducedBy(const MergeItem& item);
    const std::vector<MergeItemDependencyPtr>& groupedDependencies() const { return groupedDependencies_; }
    std::vector<MergeItemDependencyPtr> getRootDependencies() const;
    std::vector<MergeItemDependencyPtr> getOrphanDependencies() const;

    // The first free items waiting in the record that the catalogue knows, to show; unknown ids are logged.
    std::vector<MergeItemPtr> getFreePendingItems() const;
    // Every known waiting entry with its amount goes to the front of the main board's pending content, then
    // the list is cleared; nothing is cleared while the main board cannot take them.
    void giveFreePendingItems();

    const std::vector<MissingItemInfo>& missingItemInfos() const { return missingItemInfos_; }
    bool hasMissingItemInTask(const MainWorldBoardTask& task) const;
    bool hasMissingItemInTask(const MainWorldBoardTask& task, const MissingItemInfo& info) const;
    // The condition's prizes while it holds, else none.
    std::optional<std::vector<MergeItemPtr>> getMissingItemsForCondition(const MissingItemInfo& info) const;
    // The prizes to offer now, at most once per manager; failures are logged and give none.
    std::optional<std::vector<MergeItemPtr>> getMissingItemsPrize();
    bool missingItemGivenInSession() const { return missingItemGivenInSession_; }

private:
    void restoreDefinitions();
    void mapToNode(const std::string& id, const MergeItemDependencyPtr& node);
    void buildDependencyGraph();
    void setFromGiftOnly();
    void calculateRarity();
    // Returns the nodes whose rarity dropped.
    std::vector<MergeItemDependencyPtr> propagateRarity(const MergeItemDependency& node);
    void assignPrices();
    void configureMissingItems();
    std::optional<std::vector<MergeItemPtr>> chooseMissingItemsPrize();
    void onPlayerUpdated(const MergePlayer& player);

    const IMergeItemsCatalogue* catalogue_ = nullptr;
    std::map<std::string, MergeItemDependencyPtr> dependencies_;
    // The ids of dependencies_ in order of first insertion.
    std::vector<std::string> dependencyOrder_;
    std::vector<MergeItemDependencyPtr> groupedDependencies_;
    std::set<std::string> knownItems_;
    std::int32_t nextDependencyId_ = 1;
    std::vector<MissingItemInfo> missingItemInfos_;
    std::set<std::string> missingItemsTaskIds_;
    bool missingItemGivenInSession_ = false;
    ManualSubjectContext subscriptions_;
};

}  // namespace bw
