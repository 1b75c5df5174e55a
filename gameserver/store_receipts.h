#pragma once

#include "gameserver/player_database.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bw::gameserver {

// The receipts one batch of parcels spends: a receipt pays for one purchase of the product it was charged for,
// and only once; a receipt the store never gave the player pays for nothing.
class ReceiptSpending {
public:
    // The product of the player's receipt while it is unspent; none otherwise.
    using UnspentProduct = std::function<std::optional<std::string>(const std::string& receiptId)>;

    explicit ReceiptSpending(UnspentProduct unspentProduct) : unspentProduct_(std::move(unspentProduct)) {}

    // Why the receipt cannot pay for the product, or none: then it counts as spent by this batch.
    std::optional<std::string> spend(const std::string& receiptId, const std::string& productId);
    // In the order spent.
    const std::vector<std::string>& spent() const { return spent_; }

private:
    UnspentProduct unspentProduct_;
    std::vector<std::string> spent_;
    std::set<std::string> spentSet_;
};

// Records a simulated charge of the product for the player and answers its new receipt id.
std::string recordStoreCharge(PlayerDatabase::Transaction& transaction, const std::string& playerId,
                              const std::string& productId, std::int64_t now);

// Marks the batch's receipts spent; throws when another request spent one meanwhile.
void markReceiptsSpent(PlayerDatabase::Transaction& transaction, const std::string& playerId,
                       const std::vector<std::string>& receipts);

}  // namespace bw::gameserver
