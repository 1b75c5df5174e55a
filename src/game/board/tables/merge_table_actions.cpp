/*
 * Implements the queued changes to a player's boards: saving a whole board, and adding or removing
 * pending content. Each action converts its input to JSON when built, writes it out through
 * getActionParams and can be rebuilt from those parameters. Applying one goes through
 * updatePlayer, which leaves the edit itself to MergeTablesManager. Registration at the end makes
 * these actions, along with two store saves, known to a registry.
 */
#include "game/board/tables/merge_table_actions.h"

#include <memory>

#include "game/board/tables/flash_sale_save_action.h"
#include "game/board/tables/merge_entities_extensions.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/board/tables/store_offer_save_action.h"
#include "game/board/tables/stored_board_json.h"
#include "record/actions/pending_action_registry.h"

namespace bw {

namespace {

// These keys are used for both writing and reading parameters, so changing one would leave already
// stored actions unreadable.
constexpr const char* kMergeTableKey = "mergeTable";
constexpr const char* kContentKey = "content";
constexpr const char* kTableIdKey = "tableId";
constexpr const char* kAddToFrontKey = "addToFront";

}  // namespace

// Takes the board's JSON at this moment; later changes to the live board do not reach the queued
// save.
MergeTableSaveTableAction::MergeTableSaveTableAction(const PlayerMergeTable& mergeTable)
    : mergeTable_(mergeTable.toJSON()) {}

// Missing parameters give a save around an empty object rather than a failure.
std::shared_ptr<MergeTableSaveTableAction> MergeTableSaveTableAction::fromParams(const JSONObject& params) {
    return std::make_shared<MergeTableSaveTableAction>(params.getObject(kMergeTableKey).value_or(JSONObject()));
}

// Compares table ids, not whole boards, so a newer save of board A replaces an older save of A but
// leaves one of board B queued. An old action without a stored board is never replaced.
bool MergeTableSaveTableAction::shouldReplace(const PendingAction& oldAction) const {
    const auto oldBoard = oldAction.getActionParams().getObject(kMergeTableKey);
    return oldBoard && StoredBoardJson::tableId(*oldBoard) == StoredBoardJson::tableId(mergeTable_);
}

// Must be the same id that shouldReplace compares, so that both agree on which saves belong
// together.
std::string MergeTableSaveTableAction::replacementKey() const {
    return StoredBoardJson::tableId(mergeTable_);
}

JSONObject MergeTableSaveTableAction::getActionParams() const {
    JSONObject params;
    params.set(kMergeTableKey, mergeTable_);
    return params;
}

void MergeTableSaveTableAction::updatePlayer(MergePlayer& mergePlayer) {
    MergeTablesManager::replaceTableInPlayer(mergePlayer, mergeTable_);
}

MergeTableAddPendingContent::MergeTableAddPendingContent(const std::vector<MergeCellContentPtr>& content,
                                                         std::string tableId, bool addToFront)
    : tableId_(std::move(tableId)), addToFront_(addToFront) {
    // Every element must be non-null, as each is dereferenced. The order of the list is kept.
    for (const MergeCellContentPtr& element : content) content_.Add(element->toJSON());
}

// Absent content becomes an empty array, so the rebuilt action adds nothing.
MergeTableAddPendingContent::MergeTableAddPendingContent(const JSONObject& params)
    : content_(params.getArray(kContentKey).value_or(JSONArray())),
      tableId_(StoredBoardJson::readText(params, kTableIdKey)),
      addToFront_(StoredBoardJson::readFlag(params, kAddToFrontKey)) {}

JSONObject MergeTableAddPendingContent::getActionParams() const {
    JSONObject params;
    params.set(kContentKey, content_);
    params.set(kTableIdKey, tableId_);
    params.set(kAddToFrontKey, addToFront_);
    return params;
}

void MergeTableAddPendingContent::updatePlayer(MergePlayer& mergePlayer) {
    RawJsonRecord* board = MergeEntitiesExtensions::getTable(mergePlayer, tableId_);
    // The board is looked up when the action is applied, not when it is queued; if the record has
    // no such board, the action changes nothing.
    if (board) MergeTablesManager::applyAddPendingContentToGivenTable(*board, content_, addToFront_);
}

// Keeps the content as JSON, the same form the rebuilding constructor reads, so a fresh action and
// a restored one are applied alike.
MergeTableRemovePendingContent::MergeTableRemovePendingContent(const MergeCellContent& content, std::string tableId)
    : content_(content.toJSON()), tableId_(std::move(tableId)) {}

MergeTableRemovePendingContent::MergeTableRemovePendingContent(const JSONObject& params)
    : content_(params.getObject(kContentKey).value_or(JSONObject())),
      tableId_(StoredBoardJson::readText(params, kTableIdKey)) {}

JSONObject MergeTableRemovePendingContent::getActionParams() const {
    JSONObject params;
    params.set(kContentKey, content_);
    params.set(kTableIdKey, tableId_);
    return params;
}

void MergeTableRemovePendingContent::updatePlayer(MergePlayer& mergePlayer) {
    RawJsonRecord* board = MergeEntitiesExtensions::getTable(mergePlayer, tableId_);
    // As with adding, a record without this board is left unchanged.
    if (board) MergeTablesManager::removePendingContentFromGivenTable(*board, content_);
}

// An action type has to be added here before the registry can rebuild it from stored parameters; a
// new board action needs its own line.
void registerMergeTableActions(PendingActionRegistry& registry) {
    registry.add<MergeTableSaveTableAction>();
    registry.add<MergeTableAddPendingContent>();
    registry.add<MergeTableRemovePendingContent>();
    registry.add<StoreOfferSaveAction>();
    registry.add<FlashSaleSaveAction>();
}

}  // namespace bw
