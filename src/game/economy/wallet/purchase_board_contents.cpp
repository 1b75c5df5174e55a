/*
 * Grants a purchase's gift in two parts: the benefit processors apply everything but the board
 * items, and board items come from contents the purchase carries. The buying side calls make to
 * produce those contents, and a replay hands them back to apply, which checks them board by board.
 */
#include "game/economy/wallet/purchase_board_contents.h"

#include <fmt/format.h>

#include <map>

#include "game/economy/wallet/transaction_benefit_processor.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

// Whether the contents are one per unit of the board's items, each naming one of them.
bool namesExactly(const JSONArray& contents, const std::map<std::string, std::int32_t>& items,
                  const std::function<std::string(const JSONObject&)>& itemOf) {
    // Order does not matter, counts do: for items {a: 2, b: 1} the contents a, b, a match, while
    // a, b or a, a, b, b do not.
    std::map<std::string, std::int32_t> named;
    for (int i = 0; i < contents.Count(); ++i) {
        const auto content = contents.getObject(i);
        if (!content) return false;
        ++named[itemOf(*content)];
    }
    return named == items;
}

}  // namespace

PurchaseBoardContents& PurchaseBoardContents::current() {
    static PurchaseBoardContents contents;  // current() slot (core/runtime/current_slot.h).
    return contents;
}

JSONObject PurchaseBoardContents::make(const BonusGift& gift) const {
    return makeContents && !gift.mergeItems.empty() ? makeContents(gift) : JSONObject();
}

void PurchaseBoardContents::apply(Player& player, const BonusGift& gift, const JSONObject& carried,
                                  const crypto::Guid& benefitId, std::int64_t actionTime) const {
    BonusGift withoutBoardItems = gift;
    // Cleared on a copy, so no processor can grant the board items a second time and the original
    // list is still there to check against below.
    withoutBoardItems.mergeItems.clear();
    TransactionBenefitProcessor::Instance().applyBenefit(benefitId, player, withoutBoardItems, actionTime);
    if (gift.mergeItems.empty() || !itemOf || !putAtFront) return;
    std::map<std::string, std::map<std::string, std::int32_t>> itemsByBoard;
    // Entries for the same item on one board add up: amounts 1 and 2 require three contents.
    for (const MergeItemBenefit& item : gift.mergeItems)
        itemsByBoard[item.tableId][item.mergeItemSerializationId] += item.amount;
    for (const auto& [tableId, items] : itemsByBoard) {
        const auto contents = carried.getArray(tableId);
        if (!contents || !namesExactly(*contents, items, itemOf)) {
            engine::Log::warning(
                fmt::format("[Purchases] the board items for {} do not match the product; none placed", tableId));
            continue;
        }
        putAtFront(player, tableId, *contents, benefitId);
    }
}

}  // namespace bw
