/*
 * Connects purchases to the boards through three functions: one turns a gift's board items into
 * JSON contents grouped by board id, one reads a content's item id, and one writes contents into a
 * player's stored board. Making contents needs running controllers, while placing them needs only
 * the record.
 */
#include "game/board/tables/purchase_board_items.h"

#include "game/board/tables/merge_entities_extensions.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/board/tables/stored_board_json.h"
#include "game/economy/wallet/purchase_board_contents.h"
#include "record/player/player.h"

namespace bw {

void installPurchaseBoardItems() {
    PurchaseBoardContents& slots = PurchaseBoardContents::current();
    slots.makeContents = [](const BonusGift& gift) {
        JSONObject byBoard;
        if (!MergeTablesManager::hasInstance()) return byBoard;
        for (const MergeItemBenefit& entry : gift.mergeItems) {
            const MergeTableControllerPtr controller = MergeTablesManager::Instance().getTableController(entry.tableId);
            if (!controller) continue;
            // Entries for the same board add to one array: two entries for "main" that give 1 and
            // 2 contents leave 3 under that key.
            JSONArray contents = byBoard.getArray(entry.tableId).value_or(JSONArray());
            for (const MergeCellContentPtr& content : controller->createNewContent(entry))
                contents.Add(content->toJSON());
            byBoard.set(entry.tableId, contents);
        }
        return byBoard;
    };
    slots.itemOf = [](const JSONObject& content) {
        return StoredBoardJson::readText(content, StoredBoardJson::kItemKey);
    };
    slots.putAtFront = [](Player& player, const std::string& tableId, const JSONArray& contents,
                          const crypto::Guid& revision) {
        RawJsonRecord* storedBoard = MergeEntitiesExtensions::getTable(*player.mergeData, tableId);
        // Contents for a board the record does not hold are dropped.
        if (!storedBoard) return;
        // The new revision makes the board's controller take the board with its new pending content.
        *storedBoard = RawJsonRecord(StoredBoardJson::withMember(storedBoard->json(), StoredBoardJson::kRevisionIdKey,
                                                                 json::Node::makeString(revision.toString())));
        // This step rebuilds the board from its current JSON, so the revision set just before is
        // carried into the result.
        MergeTablesManager::applyAddPendingContentToGivenTable(*storedBoard, contents, true);
    };
}

}  // namespace bw
