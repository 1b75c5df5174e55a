/*
 * Delivers the board items of a gift by editing the stored boards of the given player record. For
 * each entry it finds the running controller and the stored board with the entry's table id,
 * stamps the board with a new revision and then adds the item to its pending content. Without a
 * tables manager the whole gift step is skipped.
 */
#include "game/board/tables/merge_items_benefit_processor.h"

#include "game/board/tables/merge_entities_extensions.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/board/tables/stored_board_json.h"
#include "record/player/player.h"

namespace bw {

void MergeItemsBenefitProcessor::applyBenefit(const crypto::Guid& benefitId, Player& player, const BonusGift& benefit,
                                              std::int64_t /*actionTime*/) {
    if (!MergeTablesManager::hasInstance()) return;
    for (const MergeItemBenefit& entry : benefit.mergeItems) {
        const MergeTableControllerPtr controller = MergeTablesManager::Instance().getTableController(entry.tableId);
        RawJsonRecord* storedBoard = MergeEntitiesExtensions::getTable(*player.mergeData, entry.tableId);
        // An entry needs both a controller and a stored board; one lacking either is passed over
        // and the rest are still applied. Entries for the same board share the benefit's id as
        // their revision.
        if (!controller || !storedBoard) continue;
        // The new revision makes the controller take the board with its new pending content.
        *storedBoard = RawJsonRecord(StoredBoardJson::withMember(storedBoard->json(), StoredBoardJson::kRevisionIdKey,
                                                                 json::Node::makeString(benefitId.toString())));
        MergeTablesManager::applyAddPendingContentToGivenTable(entry.tableId, *storedBoard, entry, true);
    }
}

}  // namespace bw
