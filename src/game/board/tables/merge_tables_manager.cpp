/*
 * Keeps a builder and at most one controller per table id and connects them to the player record.
 * On a record update, each stored board goes to the controller with its id, which is created on
 * demand if a builder is registered. In the other direction, updateTableInPlayer turns a
 * controller's board into JSON and queues it as a save action. Builders must be registered before
 * their controllers are made, because a controller's constructor asks for its clouds here.
 */
#include "game/board/tables/merge_tables_manager.h"

#include <utility>

#include "game/board/tables/main_table_builder.h"
#include "game/board/tables/merge_entities_extensions.h"
#include "game/board/tables/merge_items_benefit_processor.h"
#include "game/board/tables/merge_table_actions.h"
#include "game/board/tables/stored_board_json.h"
#include "game/economy/common/player_record_access.h"
#include "game/economy/wallet/transaction_benefit_processor.h"
#include "record/holders/local_api.h"

namespace bw {

MergeTablesManager::MergeTablesManager() {
    tableCreators_[MAIN_TABLE_ID] = std::make_shared<MainTableBuilder>();
}

MergeTablesManager::~MergeTablesManager() {
    subscriptions_.unsubscribeAll();
    const MergeTableControllerPtr main = getMainTableController();
    // The rewards may by now point to another manager's controller, which must stay installed.
    if (main && MainBoardRewards::current() == main.get()) MainBoardRewards::install(nullptr);
}

void MergeTablesManager::init() {
    // Builders are initialised before the main controller is created from one of them.
    for (const auto& [tableId, builder] : tableCreators_) builder->init(*this);
    createTableController(MAIN_TABLE_ID);
    LocalApi::Instance().playerUpdate().subscribe(
        &subscriptions_,
        [this](const MergePlayerPtr& player) {
            if (player) onPlayerUpdated(*player);
        },
        false);
    const MergeTableControllerPtr main = getMainTableController();
    // Guarantees that lastTable_ holds a board, which the dereference below relies on.
    main->ensureInitialTable();
    // A board that only lives in memory would lose the items given to it before its first save.
    const MergePlayerPtr& player = LocalApi::Instance().currentPlayer();
    if (!player || !MergeEntitiesExtensions::getTable(*player, MAIN_TABLE_ID)) {
        main->setNewTable(*main->lastTable().value(), PendingActionMode::SaveLater);
    }
    // Hands over a plain pointer without ownership, so the destructor has to take it back.
    MainBoardRewards::install(main.get());
    TransactionBenefitProcessor::Instance().installProcessor(BenefitProcessorSlot::MergeItems,
                                                             std::make_unique<MergeItemsBenefitProcessor>());
}

MergeTableControllerPtr MergeTablesManager::getTableController(const std::string& tableId) const {
    const auto found = tableManagers_.find(tableId);
    return found == tableManagers_.end() ? nullptr : found->second;
}

std::vector<std::string> MergeTablesManager::activeTableIds() const {
    std::vector<std::string> ids;
    ids.reserve(tableManagers_.size());
    for (const auto& [tableId, controller] : tableManagers_) ids.push_back(tableId);
    return ids;
}

void MergeTablesManager::registerTableBuilder(const std::string& tableId, MergeTableBuilderPtr tableBuilder) {
    MergeTableBuilderPtr& registered = tableCreators_[tableId];
    // Registering the same builder again keeps the running controller and its board.
    if (registered == tableBuilder) return;
    registered = std::move(tableBuilder);
    // The old controller must leave the map first, or createTableController would return it
    // instead of building a new one.
    tableManagers_.erase(tableId);
    createTableController(tableId);
    // Replays the current record so that the new controller gets its stored board at once. Other
    // controllers see an unchanged revision and keep theirs.
    if (const MergePlayerPtr& player = LocalApi::Instance().currentPlayer()) onPlayerUpdated(*player);
}

MergeTableControllerPtr MergeTablesManager::createTableController(const std::string& tableId) {
    if (MergeTableControllerPtr existing = getTableController(tableId)) return existing;
    const auto builder = tableCreators_.find(tableId);
    if (builder == tableCreators_.end() || !builder->second) return nullptr;
    MergeTableControllerPtr controller = builder->second->createTableController(tableId);
    // Runs before the controller is registered, so the rules know their controller before any
    // board reaches it.
    controller->init();
    tableManagers_[tableId] = controller;
    return controller;
}

void MergeTablesManager::onPlayerUpdated(const MergePlayer& player) {
    for (const RawJsonRecord& storedBoard : player.mergeTables) {
        const std::string tableId = StoredBoardJson::tableId(storedBoard.json());
        // Boards without an id, or with an id that has no builder, are passed over and stay in the
        // record.
        if (tableId.empty()) continue;
        if (const MergeTableControllerPtr controller = createTableController(tableId)) {
            controller->onPlayerUpdated(storedBoard.json());
        }
    }
}

void MergeTablesManager::updateTableInPlayer(const PlayerMergeTable& table, PendingActionMode saveMode) {
    // One writer is kept per table id and is created by the first save of that table.
    const JSONObject stored = boardWriters_[table.tableId].write(table);
    queuePendingAction(std::make_shared<MergeTableSaveTableAction>(stored), saveMode);
}

MergeTable MergeTablesManager::createNewTable(const std::string& tableId) {
    // Throws std::out_of_range if no builder was ever registered for the id.
    return tableCreators_.at(tableId)->createTable();
}

// Called while the controller is still being constructed, so it can rely on the builder but not on
// an entry in tableManagers_.
std::vector<TableCloudInfo> MergeTablesManager::getTableClouds(const std::string& tableId) {
    return tableCreators_.at(tableId)->createClouds();
}

}  // namespace bw
