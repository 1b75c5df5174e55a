#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/runtime/manager.h"
#include "game/economy/wallet/full_price_list.h"

namespace bw {

// Holds the price list of the last log-in; it starts empty.
class PricelistManager : public Manager<PricelistManager> {
public:
    // The price-list manager's start-up step: nothing to do.
    void init() override {}

    // A missing list keeps the old one.
    void setNewPriceList(std::shared_ptr<const FullPriceList> newList);
    const FullPriceList& priceList() const { return *priceList_; }

    // 0 for an id not in the list.
    std::int32_t getDollarPrice(const std::string& purchaseId) const;
    std::int32_t getCrystalsPrice(const std::string& innerProductId) const;

private:
    std::shared_ptr<const FullPriceList> priceList_ = std::make_shared<const FullPriceList>();
};

}  // namespace bw
