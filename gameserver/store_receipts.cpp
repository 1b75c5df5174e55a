#include "gameserver/store_receipts.h"

#include "platform/crypto/guid.h"

#include <stdexcept>

namespace bw::gameserver {

std::optional<std::string> ReceiptSpending::spend(const std::string& receiptId, const std::string& productId) {
    if (receiptId.empty()) return "a store purchase without a receipt";
    if (spentSet_.contains(receiptId)) return "a receipt that has paid already";
    const std::optional<std::string> product = unspentProduct_(receiptId);
    if (!product) return "a receipt the store did not give or that has paid already";
    if (*product != productId) return "a receipt of another product";
    spentSet_.insert(receiptId);
    spent_.push_back(receiptId);
    return std::nullopt;
}

std::string recordStoreCharge(PlayerDatabase::Transaction& transaction, const std::string& playerId,
                              const std::string& productId, std::int64_t now) {
    std::string receiptId = crypto::Guid::newGuid().toString();
    transaction.recordCharge(receiptId, playerId, productId, now);
    return receiptId;
}

void markReceiptsSpent(PlayerDatabase::Transaction& transaction, const std::string& playerId,
                       const std::vector<std::string>& receipts) {
    for (const std::string& receipt : receipts) {
        if (!transaction.spendReceipt(receipt, playerId))
            throw std::runtime_error("a receipt was spent by another request meanwhile");
    }
}

}  // namespace bw::gameserver
