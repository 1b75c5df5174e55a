/*
 * Holds one board as typed data and answers questions about it: item counts, positions,
 * generators, pending contents. Changes run in a circle: setNewTable stores a copy under a new
 * revision and hands it to the manager, and when the player record comes back, onPlayerUpdated
 * compares revisions, publishes the board through lastTable_ and recounts the items. Amount
 * queries read itemsOnTable_, filled by that recount, while findItems and useMergeItems work on
 * the live cells of lastTable_. Pending contents follow the record separately from the board's
 * revision.
 */
#include "game/board/tables/merge_table_controller.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/utils/point_extensions.h"
#include "game/board/model/merge_item_extension.h"
#include "game/board/model/merge_items_catalogue.h"
#include "game/board/model/merge_produced_items.h"
#include "game/board/tables/merge_level_scene_opener.h"
#include "game/board/tables/merge_table_actions.h"
#include "game/board/tables/stored_board_json.h"
#include "game/economy/common/player_record_access.h"
#include "game/economy/levels/experience_lock_controller.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

// One dimension at zero or below is enough to count as no board, which makes ensureInitialTable
// build one.
bool isMissingBoard(const MergeTable& table) {
    return table.width() <= 0 || table.height() <= 0;
}

// Lists of different length or order differ. Only the items are compared, so a change in another
// property of a content does not count as a difference.
bool haveSameItems(const MergeContentList& a, const MergeContentList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return isSameItem(x->item.get(), y->item.get()); });
}

// The required amount of each serialize id, in order of first appearance.
std::vector<std::pair<std::string, std::int32_t>> getTotalItems(const std::vector<MergeItemQuantity>& items) {
    // Repeated ids are summed: (a, 2), (b, 1), (a, 3) gives (a, 5), (b, 1). Without this,
    // isEnoughItems would test 2 and 3 separately and accept a board that holds only 3 of a.
    std::vector<std::pair<std::string, std::int32_t>> totals;
    for (const MergeItemQuantity& quantity : items) {
        const auto found = std::find_if(totals.begin(), totals.end(), [&](const auto& total) {
            return total.first == quantity.mergeItemSerializationId;
        });
        if (found == totals.end())
            totals.emplace_back(quantity.mergeItemSerializationId, quantity.amount);
        else
            found->second += quantity.amount;
    }
    return totals;
}

// What the items of a producer's chain can produce, each once, ordered by group id and level.
std::vector<MergeItemPtr> producedByChain(const MergeItemPtr& producer) {
    const IMergeItemsCatalogue& catalogue = MergeItemsCatalogue::current();
    const bool chainMember = producer->mergeAbility == MergeAbility::Mergeable;
    // A mergeable producer above level 0 is replaced by the first item of its chain; if the
    // catalogue has none, the producer itself stands in. The base usually turns up again among the
    // group's items, hence the getUniqueMergeItems call below.
    const MergeItemPtr base = chainMember && producer->level > 0 ? catalogue.getItem(producer->groupId, 0) : producer;
    std::vector<MergeItemPtr> siblings{base ? base : producer};
    if (const MergeItemGroupPtr group = catalogue.getGroup(producer->groupId)) {
        for (const MergeItemPtr& item : group->items) {
            if (item && item->mergeAbility == MergeAbility::Mergeable) siblings.push_back(item);
        }
    }
    std::vector<MergeItemPtr> produced;
    for (const MergeItemPtr& sibling : MergeItemExtension::getUniqueMergeItems(siblings)) {
        if (!sibling->producedItems) continue;
        for (MergeItemPtr item : sibling->producedItems->getProducedItems()) produced.push_back(std::move(item));
    }
    // Several levels of a chain can produce the same item, so duplicates are dropped again before
    // the list is ordered.
    return MergeItemExtension::toMergeItemsOrderedList(MergeItemExtension::getUniqueMergeItems(produced));
}

}  // namespace

// The cloud lookup passes tableId_ because setup.tableId has already been moved from; this relies
// on tableId_ being declared before clouds_. The manager looks the clouds up through the table's
// builder, so that builder must be registered before a controller is constructed.
MergeTableController::MergeTableController(IMergeTableManagerApi& managerApi, Setup setup)
    : managerApi_(managerApi),
      tableId_(std::move(setup.tableId)),
      mergeRules_(std::move(setup.rules)),
      features_(setup.features),
      sceneTheme_(std::move(setup.sceneTheme)),
      eventInfo_(std::move(setup.eventInfo)),
      tableEvents_(std::move(setup.tableEvents)),
      mergeConsumablesActionsFactory_(std::move(setup.consumablesActionsFactory)),
      cloudsLocks_(std::move(setup.cloudsLocks)),
      clouds_(managerApi.getTableClouds(tableId_)),
      mergeInventoryController_(*this) {
    cloudsLocks_->lockedLocks().subscribe(
        &subscriptions_, [this](const auto& lockedLocks) { updateCloudLocks(*lockedLocks); }, false);
}

MergeTableController::~MergeTableController() {
    // The callback captures a plain this, and the shared cloudsLocks_ may live on after the
    // controller.
    subscriptions_.unsubscribeAll();
}

void MergeTableController::init() {
    mergeRules_->setTableController(this);
}

void MergeTableController::onPlayerUpdated(const JSONObject& storedBoard) {
    const crypto::Guid revision = PlayerMergeTable::readRevisionId(storedBoard);
    // setNewTable leaves lastRevision_ alone, so the echo of a save still passes this test and
    // gets published.
    if (revision != lastRevision_) {
        // The board this controller saved last comes back with its revision: the typed board is kept.
        const bool ownSave = playerMergeTable_ && !revision.isEmpty() && playerMergeTable_->revisionId == revision;
        if (!ownSave) {
            // Also reached by the echo of an older save: if A comes back after B was saved,
            // playerMergeTable_ holds B, the revisions differ, and A is read from the record.
            playerMergeTable_ = std::make_shared<PlayerMergeTable>(JSONObject::read<PlayerMergeTable>(storedBoard));
        }
        // The order matters: the stored record may lack a board, so one is ensured before
        // publishing, and both the recount and the inventory read the board from lastTable_.
        ensureInitialTable();
        publishStoredTable();
        recountItems();
        mergeInventoryController_.onTableUpdated(*lastTable_.value());
    }
    // Runs even when the revision is unchanged, because removePendingContent changes the list
    // without saving the board.
    refreshPendingContent(storedBoard);
}

void MergeTableController::publishStoredTable() {
    // The pointer shares ownership of the whole PlayerMergeTable but points at its table. Holding
    // the board therefore keeps the record alive, and edits made through it change
    // playerMergeTable_ as well.
    lastTable_.setValue(MergeTablePtr(playerMergeTable_, &playerMergeTable_->table));
    lastRevision_ = playerMergeTable_->revisionId;
}

void MergeTableController::refreshPendingContent(const JSONObject& storedBoard) {
    auto stored = std::make_shared<MergeContentList>(
        MergeCellContent::readFromJson(StoredBoardJson::pendingContent(storedBoard)));
    // An equal list keeps the current pointer and notifies nobody.
    if (haveSameItems(*stored, *pendingContent_.value())) return;
    pendingContent_.setValue(std::move(stored));
}

// Makes a save but does not publish it: lastTable_, lastRevision_ and the counts stay as they were
// until the record comes back. The table is cloned, so the caller may pass the published board
// itself and go on editing it.
void MergeTableController::setNewTable(const MergeTable& table, PendingActionMode saveMode) {
    auto saved = std::make_shared<PlayerMergeTable>();
    saved->tableId = tableId_;
    // The new id for each save is what lets onPlayerUpdated recognise its own board.
    saved->revisionId = crypto::Guid::newGuid();
    saved->table = table.clone();
    // A queued save replaces the older ones and so moves behind the pending-content actions queued since; a
    // record that lacks the board (the game server before the board's first save) takes the list from it.
    saved->table.pendingContent = MergeItemExtension::clone(*pendingContent_.value());
    // Set before the save is queued, so that an echo arriving during the call would already find
    // its revision here.
    playerMergeTable_ = saved;
    managerApi_.updateTableInPlayer(*saved, saveMode);
}

void MergeTableController::ensureInitialTable() {
    if (!playerMergeTable_) {
        playerMergeTable_ = std::make_shared<PlayerMergeTable>();
        playerMergeTable_->tableId = tableId_;
    }
    // resetTable replaces playerMergeTable_, so the steps below go through the member again
    // instead of keeping a reference to the earlier table.
    if (isMissingBoard(playerMergeTable_->table)) resetTable();
    MergeInventoryController::ensureInitialTable(playerMergeTable_->table);
    // Done once in the controller's life. Repeating it for each new revision would keep
    // overwriting the cells under the clouds.
    if (!cloudsInitMade_) {
        cloudsInitMade_ = true;
        initClouds(playerMergeTable_->table);
    }
}

void MergeTableController::resetTable() {
    auto reset = std::make_shared<PlayerMergeTable>();
    reset->tableId = tableId_;
    // Keeping the revision makes publishStoredTable record the one the player record carries.
    // Otherwise a stored record without a board would look new on each update and the board would
    // be rebuilt every time.
    if (playerMergeTable_) reset->revisionId = playerMergeTable_->revisionId;
    reset->table = managerApi_.createNewTable(tableId_);
    playerMergeTable_ = std::move(reset);
    publishStoredTable();
}

void MergeTableController::updateCloudLocks(const std::vector<std::string>& lockedLocks) {
    // The set is rebuilt from nothing, so a cloud whose lock has left the list gives its cells
    // back, except those that another locked cloud also covers.
    ignoredPoints_.clear();
    for (const TableCloudInfo& cloud : clouds_) {
        if (std::find(lockedLocks.begin(), lockedLocks.end(), cloud.cloudId) == lockedLocks.end()) continue;
        for (const Point point : PointExtensions::getPointsInArea(cloud.position, cloud.size)) {
            ignoredPoints_.insert(point);
        }
    }
}

void MergeTableController::initClouds(MergeTable& board) {
    // A scratch board, so its contents can be moved out instead of copied. An empty cell in it
    // empties the matching board cell too, and points outside either board are skipped.
    MergeTable initial = managerApi_.createNewTable(tableId_);
    for (const Point point : ignoredPoints_) {
        MergeCell* cell = board.getCell(point);
        MergeCell* initialCell = initial.getCell(point);
        if (cell && initialCell) cell->content = std::move(initialCell->content);
    }
}

template <class Visit>
void MergeTableController::forEachUnblockedContent(const MergeTable& board, Visit&& visit) const {
    for (const MergeCell& cell : board) {
        // The empty test comes first, so the rules are asked only about filled cells.
        if (cell.content && !mergeRules_->isBlockedContent(&cell)) visit(cell);
    }
}

void MergeTableController::recountItems() {
    // Counted by item first, so that each distinct item makes its id once.
    std::vector<std::pair<const MergeItem*, std::int32_t>> itemCounts;
    std::unordered_map<std::string, std::int32_t> producers;
    forEachUnblockedContent(*lastTable_.value(), [&](const MergeCell& cell) {
        const MergeItem& item = *cell.content->item;
        // Compared by address. Two separate objects of the same item get two entries here and are
        // added up by id below, for example 2 and 1 into 3.
        const auto counted =
            std::find_if(itemCounts.begin(), itemCounts.end(), [&](const auto& entry) { return entry.first == &item; });
        if (counted == itemCounts.end()) {
            itemCounts.emplace_back(&item, 1);
        } else {
            ++counted->second;
        }
        if (item.allowSellingIfNotLast && mergeRules_->isGenerator(&cell)) ++producers[item.groupId];
    });
    std::unordered_map<std::string, MergeItemQuantity> counts;
    for (const auto& [item, amount] : itemCounts) {
        std::string id = item->serializeId();
        // The lookup copies id as the key before the next line moves it away.
        MergeItemQuantity& quantity = counts[id];
        quantity.mergeItemSerializationId = std::move(id);
        quantity.amount += amount;
    }
    for (const MergeItemPtr& producer : getGeneratorsFromInventory()) ++producers[producer->groupId];
    // Replaced before the early return, because generators in the inventory can change while the
    // board's counts stay equal.
    saleableItemsIfNotLast_ = std::move(producers);
    if (counts == itemsOnTable_) return;
    itemsOnTable_ = std::move(counts);
    // The value is just a growing number that marks a change; listeners fetch the amounts
    // themselves.
    onItemsOnTableChanged_.setValue(++itemsOnTableRevision_);
}

std::int32_t MergeTableController::getItemsAmount(const std::string& serializedId) const {
    const auto found = itemsOnTable_.find(serializedId);
    return found == itemsOnTable_.end() ? 0 : found->second.amount;
}

// Gives the amount of a single matching item, not a sum over several matches. The map has no
// order, so a condition that fits more than one item may get the amount of any of them.
std::int32_t MergeTableController::getItemsAmount(const std::function<bool(const MergeItem&)>& condition) const {
    for (const auto& [id, quantity] : itemsOnTable_) {
        const MergeItemPtr item = quantity.item();
        if (item && condition(*item)) return quantity.amount;
    }
    return 0;
}

std::int32_t MergeTableController::getItemsAmountFromTableOrInventory(const MergeItem* item) const {
    if (!item) return 0;
    return mergeInventoryController_.getItemsAmount(item) + getItemsAmount(item->serializeId());
}

// Empty requirements are met. Blocked cells do not help, since recountItems leaves them out.
bool MergeTableController::isEnoughItems(const std::vector<MergeItemQuantity>& requirements) const {
    const auto totals = getTotalItems(requirements);
    return std::all_of(totals.begin(), totals.end(),
                       [this](const auto& total) { return getItemsAmount(total.first) >= total.second; });
}

// Picks cells in board order until each total is reached. It does not report a shortage: with 5
// required and 3 on the board it returns 3 locations, so callers that need the full amount ask
// isEnoughItems first. Ids unknown to the catalogue are skipped.
std::vector<MergeItemLocation> MergeTableController::findItems(const std::vector<MergeItemQuantity>& items) const {
    std::vector<MergeItemLocation> locations;
    const MergeTablePtr& board = lastTable_.value();
    if (!board) return locations;
    for (const auto& [id, required] : getTotalItems(items)) {
        const MergeItemPtr item = MergeItemsCatalogue::current().getItemBySerializationId(id);
        if (!item) continue;
        std::int32_t needed = required;
        for (const MergeCell& cell : *board) {
            if (needed <= 0) break;
            if (!cell.content || mergeRules_->isBlockedContent(&cell)) continue;
            if (!isSameItem(cell.content->item.get(), item.get())) continue;
            locations.push_back(MergeItemLocation{cell.coordinates(), item});
            --needed;
        }
    }
    return locations;
}

void MergeTableController::useMergeItems(const std::vector<MergeItemLocation>& locations, bool showRemoveAnimation) {
    const MergeTablePtr board = lastTable_.value();
    if (!board) return;
    for (const MergeItemLocation& location : locations) {
        MergeCell* cell = board->getCell(location.coordinates);
        // The cell is checked again because the board may have changed since the location was
        // found; a cell now holding another item is left alone.
        if (cell && cell->content && isSameItem(cell->content->item.get(), location.item.get())) {
            cell->content = nullptr;
        }
    }
    // The cells are already empty on the published board, but the amounts in itemsOnTable_ drop
    // only once this save comes back and is recounted.
    setNewTable(*board, PendingActionMode::SaveLater);
    if (showRemoveAnimation) onRemoveItemsFromTable_.emit(locations);
}

// Makes one content object per unit. An unresolved item or an amount of zero or less gives an
// empty list.
MergeContentList MergeTableController::createNewContent(const MergeItemQuantity& quantity) const {
    MergeContentList contents;
    const MergeItemPtr item = quantity.item();
    if (!item) return contents;
    for (std::int32_t i = 0; i < quantity.amount; ++i) contents.push_back(mergeRules_->createCellContent(item));
    return contents;
}

void MergeTableController::addItemsToTable(const std::vector<MergeItemQuantity>& newItems, bool addToFront) {
    const MergeTablePtr board = lastTable_.value();
    if (!board) {
        engine::Log::error("[MergeTableController] No board to add items to: " + tableId_);
        return;
    }
    MergeContentList contents;
    for (const MergeItemQuantity& quantity : newItems) {
        for (MergeCellContentPtr& content : createNewContent(quantity)) contents.push_back(std::move(content));
    }
    // New items go to the pending list, not into cells. The board is then saved as it stands,
    // under a new revision.
    queuePendingAction(std::make_shared<MergeTableAddPendingContent>(contents, tableId_, addToFront),
                       PendingActionMode::SaveLater);
    setNewTable(*board, PendingActionMode::SaveLater);
}

// Only queues the removal; pendingContent_ changes when the updated record passes
// refreshPendingContent.
void MergeTableController::removePendingContent(const MergeCellContent& content) {
    queuePendingAction(std::make_shared<MergeTableRemovePendingContent>(content, tableId_),
                       PendingActionMode::SaveLater);
}

std::vector<MergeItemPtr> MergeTableController::getGeneratorFromBoard() const {
    std::vector<MergeItemPtr> generators;
    const MergeTablePtr& board = lastTable_.value();
    if (!board) return generators;
    for (const MergeCell& cell : *board) {
        if (cell.content && mergeRules_->isGenerator(&cell)) generators.push_back(cell.content->item);
    }
    return generators;
}

std::vector<MergeItemPtr> MergeTableController::getGeneratorsFromInventory() const {
    std::vector<MergeItemPtr> generators;
    for (const MergeCellContentPtr& content : mergeInventoryController_.contents()) {
        // Inventory contents have no cell to pass to the rules' isGenerator, so the production
        // mode decides here.
        if (content->item && content->item->productionMode == ProductionMode::EnergyProduction) {
            generators.push_back(content->item);
        }
    }
    return generators;
}

// Board generators come first, then the inventory's. Equal generators are all kept.
std::vector<MergeItemPtr> MergeTableController::getAllGenerators() const {
    std::vector<MergeItemPtr> generators = getGeneratorFromBoard();
    for (MergeItemPtr& generator : getGeneratorsFromInventory()) generators.push_back(std::move(generator));
    return generators;
}

// Items are unique within one generator's result but not across the list: two generators of the
// same chain contribute the same items twice.
std::vector<MergeItemPtr> MergeTableController::getAllProducedItemsFromGeneratorsList(
    const std::vector<MergeItemPtr>& generators) const {
    std::vector<MergeItemPtr> produced;
    for (const MergeItemPtr& generator : generators) {
        if (!generator) continue;
        for (MergeItemPtr& item : producedByChain(generator)) produced.push_back(std::move(item));
    }
    return produced;
}

void MergeTableController::openMergeLevelScene(std::shared_ptr<ITaskController> taskController,
                                               std::shared_ptr<IMergeGameEvent> gameEvent) {
    // shared_from_this requires that a shared_ptr already owns the controller; otherwise it
    // throws.
    MergeLevelSceneOpener::openScene(
        MergeLevelSceneParams{shared_from_this(), std::move(taskController), std::move(gameEvent)});
}

}  // namespace bw
