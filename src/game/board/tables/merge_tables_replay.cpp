/*
 * Edits the boards of a merge part as plain JSON, needing a running controller only where contents
 * are made from a quantity. Pending content is handled apart from the rest of a board: replacing a
 * board carries the old list over, while the add and remove functions rewrite that list alone.
 * Each change assigns a newly built record, so nodes shared with other holders stay as they were.
 */
#include "game/board/tables/merge_tables_manager.h"
#include "game/board/tables/stored_board_json.h"

namespace bw {

// Every board with the id is replaced, not just the first. An appended board keeps the pending
// list it arrived with, as there is no old one to carry over.
void MergeTablesManager::replaceTableInPlayer(MergePlayer& player, const JSONObject& table) {
    const std::string tableId = StoredBoardJson::tableId(table);
    bool replaced = false;
    for (RawJsonRecord& storedBoard : player.mergeTables) {
        if (StoredBoardJson::tableId(storedBoard.json()) != tableId) continue;
        storedBoard = RawJsonRecord(applyMergeTables(storedBoard.json(), table));
        replaced = true;
    }
    if (!replaced) player.mergeTables.emplace_back(table);
}

JSONObject MergeTablesManager::applyMergeTables(const JSONObject& oldTable, const JSONObject& newTable) {
    return StoredBoardJson::withPendingContent(newTable, StoredBoardJson::pendingContent(oldTable));
}

void MergeTablesManager::applyAddPendingContentToGivenTable(RawJsonRecord& board, const JSONArray& contents,
                                                            bool addToFront) {
    // With [A, B] stored and [C, D] given, adding to the front yields [C, D, A, B], otherwise [A,
    // B, C, D]. Entries that are not objects are dropped.
    const JSONArray previous = StoredBoardJson::pendingContent(board.json());
    const JSONArray& first = addToFront ? contents : previous;
    const JSONArray& second = addToFront ? previous : contents;
    JSONArray pending;
    for (const JSONArray* part : {&first, &second}) {
        for (int i = 0; i < part->Count(); ++i) {
            if (const auto content = part->getObject(i)) pending.Add(*content);
        }
    }
    board = RawJsonRecord(StoredBoardJson::withPendingContent(board.json(), pending));
}

void MergeTablesManager::applyAddPendingContentToGivenTable(const std::string& tableId, RawJsonRecord& board,
                                                            const MergeItemQuantity& quantity, bool addToFront) {
    if (!hasInstance()) return;
    const MergeTableControllerPtr controller = Instance().getTableController(tableId);
    if (!controller) return;
    JSONArray contents;
    for (const MergeCellContentPtr& content : controller->createNewContent(quantity)) contents.Add(content->toJSON());
    applyAddPendingContentToGivenTable(board, contents, addToFront);
}

void MergeTablesManager::removePendingContentFromGivenTable(RawJsonRecord& board, const JSONObject& content) {
    const JSONArray previous = StoredBoardJson::pendingContent(board.json());
    JSONArray pending;
    bool removed = false;
    for (int i = 0; i < previous.Count(); ++i) {
        const auto stored = previous.getObject(i);
        if (!stored) continue;
        if (!removed && StoredBoardJson::isSameItem(*stored, content)) {
            removed = true;
            continue;
        }
        pending.Add(*stored);
    }
    // Stored [A, B, A] minus A gives [B, A]; without a match the record is not reassigned.
    if (removed) board = RawJsonRecord(StoredBoardJson::withPendingContent(board.json(), pending));
}

}  // namespace bw
